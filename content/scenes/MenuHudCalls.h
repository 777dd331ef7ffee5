#pragma once
// What the menu's buttons call: the routines of the menu manager and of the screen switcher, by
// name or with an argument.
#include "content/hud/HudCalls.h"
#include "platform/core/Ref.h"

namespace mt {
class MainMenuManager;
class MenuScreens;
}  // namespace mt

namespace mt::content {

class MenuHudCalls : public HudCalls {
 public:
  MenuHudCalls(MainMenuManager& menu, MenuScreens& screens);

  Argument ArgumentOf(const std::string& routine) const override;
  std::function<void()> Plain(const std::string& routine) const override;
  std::function<void()> WithNumber(const std::string& routine, int argument) const override;
  std::function<void()> WithName(const std::string& routine, const std::string& argument) const override;
  /// The menu's sliders show progress; none of them calls anything.
  std::function<void(float)> Volume(const std::string& routine) const override;
  std::string VolumeRoutines() const override;

 private:
  engine::Ref<MainMenuManager> menu_;
  engine::Ref<MenuScreens> screens_;
};

}  // namespace mt::content
