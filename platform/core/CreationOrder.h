#pragma once
// Lists kept in the scene's creation order: objects in the order they were made, and components
// by their object's place, then in the order they were added to it. The lookups and the front
// end's lists all keep this order, so what they return never depends on addresses or timing.
#include <algorithm>
#include <vector>

namespace engine {

/// Puts `item` in its place (usually the end: new things come last).
template <class T>
void InsertInCreationOrder(std::vector<T*>& list, T* item) {
  const auto order = item->creationOrder();
  if (list.empty() || list.back()->creationOrder() < order) {
    list.push_back(item);
    return;
  }
  auto at = std::lower_bound(list.begin(), list.end(), order,
                             [](const T* member, auto key) { return member->creationOrder() < key; });
  if (at == list.end() || *at != item) list.insert(at, item);
}

/// Takes `item` out, if it is there.
template <class T>
void EraseInCreationOrder(std::vector<T*>& list, T* item) {
  auto at = std::lower_bound(list.begin(), list.end(), item->creationOrder(),
                             [](const T* member, auto key) { return member->creationOrder() < key; });
  if (at != list.end() && *at == item) list.erase(at);
}

}  // namespace engine
