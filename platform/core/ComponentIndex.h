#pragma once
// The scene's type index: for each type the game looks components up by, every component that
// is one (or derives from it) in creation order. A type's list is made on its first lookup, from
// the scene's objects, and kept up to date from then on as components are added and freed, so a
// lookup walks the components of its own kind only. Whether a class matches a type is worked
// out once per class and type, not once per component.
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

class ComponentIndex {
 public:
  using Objects = std::vector<std::unique_ptr<GameObject>>;
  explicit ComponentIndex(const Objects& objects) : objects_(objects) {}

  /// Every component that is a T, in creation order (whatever state its object is in).
  template <class T>
  const std::vector<Component*>& Of() const {
    return ListFor(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }

  /// A component was added to an object of the scene.
  void Add(Component& component);
  /// A component is about to leave its object.
  void Remove(Component& component);
  /// Takes out, in one pass over each list, every component `gone` picks (a freed batch).
  template <class Gone>
  void RemoveIf(Gone gone) {
    for (auto& list : lists_) std::erase_if(list->members, gone);
  }

 private:
  using Matches = bool (*)(const Component&);
  struct List {
    Matches matches;
    std::vector<Component*> members;  // creation order
  };
  /// What one class of component is known to be: the lists it belongs in, of the first `checked`.
  struct ClassMatches {
    std::vector<std::size_t> lists;
    std::size_t checked = 0;
  };

  const std::vector<Component*>& ListFor(const std::type_info& type, Matches matches) const;
  ClassMatches& MatchesOf(const Component& component) const;

  const Objects& objects_;
  // Made on demand by lookups, which are const; mutable like any cache.
  mutable std::vector<std::unique_ptr<List>> lists_;
  mutable std::unordered_map<const std::type_info*, std::size_t> listOfType_;
  mutable std::unordered_map<const std::type_info*, ClassMatches> classes_;
};

}  // namespace engine
