/*
 * Moves the menu between its screens and panels, which are looked up by object name; a name that
 * matches nothing is logged. Going back tries the open quit question first, then the listed
 * buttons, and asks to quit only when neither applies. The constructor registers the four steps
 * that take no argument under their names.
 */
#include "menu/MenuScreens.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace mt {

MenuScreens::MenuScreens() {
  DefineRoutine("Back", &MenuScreens::Back);
  DefineRoutine("AskQuit", &MenuScreens::AskQuit);
  DefineRoutine("CancelQuit", &MenuScreens::CancelQuit);
  DefineRoutine("QuitGame", &MenuScreens::QuitGame);
}

void MenuScreens::OpenScreen(const std::string& name) {
  bool found = false;
  for (const auto& screen : screens) {
    if (!screen) continue;
    const bool open = screen->name() == name;
    // Each screen is switched as it is compared, so an unknown name leaves them all hidden.
    screen->SetActive(open);
    found = found || open;
  }
  if (!found) engine::log::Warn("menu: there is no screen named '", name, "'");
}

void MenuScreens::SetPanel(const std::string& name, bool visible) {
  if (engine::GameObject* panel = scene().Find(name, true)) panel->SetActive(visible);
  else engine::log::Warn("menu: there is no panel named '", name, "'");
}

void MenuScreens::ShowPanel(const std::string& name) { SetPanel(name, true); }
void MenuScreens::HidePanel(const std::string& name) { SetPanel(name, false); }

void MenuScreens::Back() {
  if (quitPanel && quitPanel->activeInHierarchy()) {
    CancelQuit();
    return;
  }
  for (const auto& object : backButtons) {
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    // A button whose Press returns false does not end the search; the next one in the list is
    // tried.
    if (button && button->isActiveAndEnabled() && button->Press()) return;
  }
  AskQuit();
}

void MenuScreens::AskQuit() {
  if (quitPanel) quitPanel->SetActive(true);
}

void MenuScreens::CancelQuit() {
  if (quitPanel) quitPanel->SetActive(false);
}

void MenuScreens::QuitGame() { engine().Quit(); }

}  // namespace mt
