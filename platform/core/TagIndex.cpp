/*
 * Keeps one creation-ordered list of objects per tag, and a retag moves the object between two of
 * them.
 */
#include "platform/core/TagIndex.h"

#include "platform/core/CreationOrder.h"
#include "platform/core/GameObject.h"

namespace engine {

const std::vector<GameObject*>& TagIndex::Of(std::string_view tag) const {
  // One shared empty list, so an unknown tag gets a valid reference without adding an entry.
  static const std::vector<GameObject*> none;
  const auto found = byTag_.find(tag);
  return found == byTag_.end() ? none : found->second;
}

void TagIndex::Add(GameObject& object) { InsertInCreationOrder(byTag_[object.tag()], &object); }

// `object` must already carry its new tag, because Add files it under `object.tag()`.
void TagIndex::Retag(GameObject& object, std::string_view previous) {
  if (auto old = byTag_.find(previous); old != byTag_.end()) EraseInCreationOrder(old->second, &object);
  Add(object);
}

}  // namespace engine
