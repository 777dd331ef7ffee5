#pragma once
// Which screen of the menu is up, and the ways off it: the buttons of the scene open a screen
// (hiding the others) or switch one panel; Esc or the pad's B presses the way back that the
// screen shows; the quit question is one press away on every screen.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace mt {

class MenuScreens : public engine::Component {
 public:
  /// The top-level screens: opening one hides the others.
  std::vector<engine::Ref<engine::GameObject>> screens;
  /// Every way back of the menu (buttons), notices' answers first; Back presses the first shown.
  std::vector<engine::Ref<engine::GameObject>> backButtons;
  /// "Quit the game?" with its two answers.
  engine::Ref<engine::GameObject> quitPanel;

  MenuScreens();

  /// Shows the screen of that name and hides every other.
  void OpenScreen(const std::string& name);
  /// Shows or hides one panel of the scene by name.
  void ShowPanel(const std::string& name);
  void HidePanel(const std::string& name);
  /// Esc / B: answers the quit question with no, else presses the way back that is shown, else
  /// (the opening screen) asks whether to quit.
  void Back();
  void AskQuit();
  void CancelQuit();
  void QuitGame();

 private:
  void SetPanel(const std::string& name, bool visible);
};

}  // namespace mt
