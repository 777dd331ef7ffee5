#include "platform/core/ComponentIndex.h"

#include "platform/core/CreationOrder.h"
#include "platform/core/GameObject.h"

namespace engine {

const std::vector<Component*>& ComponentIndex::ListFor(const std::type_info& type, Matches matches) const {
  if (auto known = listOfType_.find(&type); known != listOfType_.end()) return lists_[known->second]->members;
  // A type never looked up before: one walk over the scene, in creation order already.
  auto list = std::make_unique<List>();
  list->matches = matches;
  for (const auto& object : objects_)
    for (const auto& component : object->components())
      if (matches(*component)) list->members.push_back(component.get());
  listOfType_.emplace(&type, lists_.size());
  lists_.push_back(std::move(list));
  return lists_.back()->members;
}

ComponentIndex::ClassMatches& ComponentIndex::MatchesOf(const Component& component) const {
  // Lists made since this class was last seen are tried on this component: the answer holds for
  // every component of its class.
  ClassMatches& known = classes_[&typeid(component)];
  for (; known.checked < lists_.size(); ++known.checked)
    if (lists_[known.checked]->matches(component)) known.lists.push_back(known.checked);
  return known;
}

void ComponentIndex::Add(Component& component) {
  if (lists_.empty()) return;  // nothing looked up yet: the first lookup walks the scene
  for (std::size_t list : MatchesOf(component).lists) InsertInCreationOrder(lists_[list]->members, &component);
}

void ComponentIndex::Remove(Component& component) {
  if (lists_.empty()) return;
  for (std::size_t list : MatchesOf(component).lists) EraseInCreationOrder(lists_[list]->members, &component);
}

}  // namespace engine
