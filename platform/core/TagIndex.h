#pragma once
// The scene's tag index: the objects of each tag, in creation order, kept up to date as objects
// are made, retagged and freed, so finding by tag walks only the objects that have it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class TagIndex {
 public:
  /// The objects tagged `tag` (whatever state they are in), in creation order.
  const std::vector<GameObject*>& Of(std::string_view tag) const;

  /// An object was made with the tag it has now.
  void Add(GameObject& object);
  /// The object's tag changed from `previous` to the one it has now.
  void Retag(GameObject& object, std::string_view previous);
  /// Takes out, in one pass over each tag, every object `gone` picks (a freed batch).
  template <class Gone>
  void RemoveIf(Gone gone) {
    for (auto& [tag, objects] : byTag_) std::erase_if(objects, gone);
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> byTag_;
};

}  // namespace engine
