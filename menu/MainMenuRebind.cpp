// MainMenuManager: rebinding. A binding button waits for the next key (or pad control); the key
// leaves any other action of the same group that had it, and those actions are shown as the
// conflict. Esc gives up waiting. The input state keeps the bindings; the desktop front end
// writes them to its settings file.
#include <algorithm>
#include <string>

#include "menu/MainMenuManager.h"
#include "menu/MenuWidgets.h"
#include "platform/core/Log.h"
#include "platform/input/InputState.h"

namespace mt {
namespace {

const glm::vec4 kBindingColour{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kLostBindingColour{1.0f, 0.55f, 0.1f, 1.0f};

template <class T, class Name>
std::string JoinNames(const std::vector<T>& bound, Name name) {
  std::string text;
  for (const T& b : bound) {
    const std::string n(name(b));
    if (!n.empty()) text += (text.empty() ? "" : ", ") + n;
  }
  return text.empty() ? "-" : text;
}

/// The actions of `action`'s group, other than it, that `has` says hold the new binding.
template <class Has>
std::vector<engine::Action> Holders(engine::Action action, Has has) {
  std::vector<engine::Action> holders;
  for (int a = 0; a < engine::kActionCount; ++a)
    if (engine::Action(a) != action && engine::GroupOf(engine::Action(a)) == engine::GroupOf(action) && has(engine::Action(a)))
      holders.push_back(engine::Action(a));
  return holders;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void MainMenuManager::RebindKey(int action) { WaitForBinding(action, false); }
void MainMenuManager::RebindPad(int action) { WaitForBinding(action, true); }

void MainMenuManager::WaitForBinding(int action, bool pad) {
  if (!menu::SavedIndex(action, std::size_t(engine::kActionCount), "action to rebind")) return;
  engine::InputState& input = engine::InputState::Get();
  // The presses so far (the one that pressed this button among them) do not count.
  pendingBinding_ = PendingBinding{engine::Action(action), pad, input.keyDownCount(), input.padDownCount()};
  input.setCapturing(true);
  menu::Show(rebindPrompt, true, "rebindPrompt");
  menu::Show(rebindConflict, false, "rebindConflict");
}

void MainMenuManager::TakeBinding() {
  // The panel was closed under the prompt: the keys go back to the menu.
  if (rebindPrompt && !rebindPrompt->activeInHierarchy()) return CancelBinding();
  engine::InputState& input = engine::InputState::Get();
  const PendingBinding wait = *pendingBinding_;
  const bool newKey = input.keyDownCount() != wait.keysAtStart;
  if (newKey && input.lastKeyDown() == engine::Key::Escape) return CancelBinding();
  const engine::Bindings& now = input.bindings();
  if (!wait.pad) {
    const engine::Key key = input.lastKeyDown();
    if (!newKey || engine::KeyName(key).empty()) return;  // a key the settings file cannot name is not taken
    lostBinding_ = Holders(wait.action, [&](engine::Action a) { return Holds(now.keys(a), key); });
    input.BindKey(wait.action, key);
  } else {
    if (input.padDownCount() == wait.padAtStart) return;
    const engine::PadControl control = input.lastPadDown();
    lostBinding_ = Holders(wait.action, [&](engine::Action a) { return Holds(now.pad(a), control); });
    input.BindPad(wait.action, control);
  }
  CancelBinding();
  menu::Show(rebindConflict, !lostBinding_.empty(), "rebindConflict");
  ShowBindings();
}

void MainMenuManager::CancelBinding() {
  pendingBinding_.reset();
  engine::InputState::Get().setCapturing(false);
  menu::Show(rebindPrompt, false, "rebindPrompt");
}

void MainMenuManager::ResetBindings() {
  engine::InputState::Get().ResetBindings();
  lostBinding_.clear();
  menu::Show(rebindConflict, false, "rebindConflict");
  ShowBindings();
}

void MainMenuManager::ShowBindings() {
  const engine::Bindings& b = engine::InputState::Get().bindings();
  for (int a = 0; a < engine::kActionCount; ++a) {
    const auto action = engine::Action(a);
    const glm::vec4 colour = Holds(lostBinding_, action) ? kLostBindingColour : kBindingColour;
    if (std::size_t(a) < keyBindingText.size() && keyBindingText[std::size_t(a)]) {
      keyBindingText[std::size_t(a)]->text = JoinNames(b.keys(action), engine::KeyName);
      keyBindingText[std::size_t(a)]->color = colour;
    }
    if (std::size_t(a) < padBindingText.size() && padBindingText[std::size_t(a)]) {
      padBindingText[std::size_t(a)]->text = JoinNames(b.pad(action), engine::PadControlName);
      padBindingText[std::size_t(a)]->color = colour;
    }
  }
}

}  // namespace mt
