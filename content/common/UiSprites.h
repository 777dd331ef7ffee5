#pragma once
// The HUD's pictures, generated: panels, buttons, icons, avatars and the loading pictures.
// Looked up by name from the HUD files.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Texture.h"

namespace mt::content {

class UiSprites {
 public:
  UiSprites();
  /// The sprite of that name, or nullptr.
  std::shared_ptr<engine::Sprite> Find(const std::string& name) const;
  /// Player pictures by the saved "playerimg".
  const std::vector<std::shared_ptr<engine::Sprite>>& avatars() const { return avatars_; }
  /// Loading pictures: 0 race, 1 combat.
  const std::vector<std::shared_ptr<engine::Sprite>>& loading() const { return loading_; }

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> byName_;
  std::vector<std::shared_ptr<engine::Sprite>> avatars_, loading_;
};

inline constexpr int kAvatarCount = 8;

}  // namespace mt::content
