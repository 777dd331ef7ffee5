/*
 * Holds the key and pad lists of the actions and the rules for changing them. BindKey and BindPad
 * first take the input from the rest of the action's group, then place it in a slot; SetKeys and
 * SetPad replace one action's list and touch no other. Defaults builds the starting set through
 * the Set calls, and HintName reads the lists in order, so the first entry is the one a player
 * sees.
 */
#include "platform/input/Bindings.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
void Remove(std::vector<T>& list, const T& item) {
  // std::remove only moves the kept items forward; erase then cuts off the leftover tail. An item
  // that is not in the list changes nothing.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
void Place(std::vector<T>& list, const T& item, std::size_t slot) {
  // Removing first keeps the item from standing in the list twice, and the slot counts in the
  // shortened list: placing Up at slot 1 of {Up, W} leaves {W}, where slot 1 is past the end, so
  // the result is {W, Up}.
  Remove(list, item);
  if (slot < list.size()) list[slot] = item;
  else list.push_back(item);
}

// Takes `item` away from every action of `action`'s group except `action` itself.
template <class T, class Lists>
void TakeFromOthers(Lists& lists, Action action, const T& item) {
  // The other group is left alone, so giving Up to Throttle does not take it from MenuUp.
  for (int a = 0; a < kActionCount; ++a)
    if (Action(a) != action && GroupOf(Action(a)) == GroupOf(action)) Remove(lists[std::size_t(a)], item);
}

}  // namespace

Bindings Bindings::Defaults() {
  using B = PadButton;
  using P = PadControl;
  Bindings b;
  b.SetKeys(Action::Throttle, {Key::Up, Key::W});
  b.SetKeys(Action::Brake, {Key::Down, Key::S});
  b.SetKeys(Action::SteerLeft, {Key::Left, Key::A});
  b.SetKeys(Action::SteerRight, {Key::Right, Key::D});
  b.SetKeys(Action::Handbrake, {Key::Space});
  b.SetKeys(Action::Nitro, {Key::LeftShift, Key::RightShift});
  b.SetKeys(Action::Fire, {Key::LeftCtrl, Key::F, Key::RightCtrl});
  b.SetKeys(Action::Reset, {Key::R});
  b.SetKeys(Action::Pause, {Key::Escape, Key::P});
  b.SetKeys(Action::GearUp, {Key::E});
  b.SetKeys(Action::GearDown, {Key::Q});
  b.SetKeys(Action::BarrelFire, {Key::G});
  b.SetKeys(Action::Missile, {Key::C});
  b.SetKeys(Action::GuidedMissile, {Key::V});
  b.SetKeys(Action::AutoFire, {Key::T});
  b.SetKeys(Action::Shield, {Key::H});
  // Shares Up with Throttle, which is allowed because the two actions are in different groups.
  b.SetKeys(Action::MenuUp, {Key::Up});
  b.SetKeys(Action::MenuDown, {Key::Down});
  b.SetKeys(Action::MenuLeft, {Key::Left});
  b.SetKeys(Action::MenuRight, {Key::Right});
  b.SetKeys(Action::MenuSubmit, {Key::Return, Key::KeypadEnter, Key::Space});
  b.SetKeys(Action::MenuBack, {Key::Escape, Key::Backspace});
  b.SetKeys(Action::MenuNext, {Key::Tab});  // with a Shift key held it goes back: UiNavigator

  // The triggers are bound as axes, so throttle and brake get graded values instead of the plain 0
  // or 1 of a button.
  b.SetPad(Action::Throttle, {P::Plus(PadAxis::RightTrigger)});
  b.SetPad(Action::Brake, {P::Plus(PadAxis::LeftTrigger)});
  b.SetPad(Action::SteerLeft, {P::Minus(PadAxis::LeftX), P::Of(B::DPadLeft)});
  b.SetPad(Action::SteerRight, {P::Plus(PadAxis::LeftX), P::Of(B::DPadRight)});
  b.SetPad(Action::Handbrake, {P::Of(B::B)});
  b.SetPad(Action::Nitro, {P::Of(B::A)});
  b.SetPad(Action::Fire, {P::Of(B::X)});
  b.SetPad(Action::Reset, {P::Of(B::Y)});
  b.SetPad(Action::Pause, {P::Of(B::Start)});
  b.SetPad(Action::GearUp, {P::Of(B::DPadUp)});
  b.SetPad(Action::GearDown, {P::Of(B::DPadDown)});
  b.SetPad(Action::BarrelFire, {P::Of(B::RightShoulder)});
  b.SetPad(Action::Missile, {P::Of(B::LeftShoulder)});
  b.SetPad(Action::GuidedMissile, {P::Of(B::LeftStick)});
  b.SetPad(Action::AutoFire, {P::Of(B::RightStick)});
  b.SetPad(Action::Shield, {P::Of(B::Back)});
  b.SetPad(Action::MenuUp, {P::Of(B::DPadUp), P::Minus(PadAxis::LeftY)});
  b.SetPad(Action::MenuDown, {P::Of(B::DPadDown), P::Plus(PadAxis::LeftY)});
  b.SetPad(Action::MenuLeft, {P::Of(B::DPadLeft), P::Minus(PadAxis::LeftX)});
  b.SetPad(Action::MenuRight, {P::Of(B::DPadRight), P::Plus(PadAxis::LeftX)});
  b.SetPad(Action::MenuSubmit, {P::Of(B::A)});
  // Start also pauses in the driving group, so one button can both open and leave a pause panel.
  b.SetPad(Action::MenuBack, {P::Of(B::B), P::Of(B::Start)});
  b.SetPad(Action::MenuNext, {P::Of(B::RightShoulder)});
  b.SetPad(Action::MenuPrevious, {P::Of(B::LeftShoulder)});
  return b;
}

void Bindings::BindKey(Action action, Key key, std::size_t slot) {
  // This skips the action itself; a copy of the key already in its own list is dealt with by
  // Place.
  TakeFromOthers(keys_, action, key);
  Place(keys_[std::size_t(action)], key, slot);
}

void Bindings::BindPad(Action action, PadControl control, std::size_t slot) {
  TakeFromOthers(pad_, action, control);
  Place(pad_[std::size_t(action)], control, slot);
}

void Bindings::SetKeys(Action action, std::vector<Key> keys) {
  auto& list = keys_[std::size_t(action)];
  list.clear();
  // Drops None and repeats while keeping the given order, since HintName shows the earliest key
  // that has a name. An empty list leaves the action without keys.
  for (Key k : keys)
    if (k != Key::None && std::find(list.begin(), list.end(), k) == list.end()) list.push_back(k);
}

void Bindings::SetPad(Action action, std::vector<PadControl> controls) {
  auto& list = pad_[std::size_t(action)];
  list.clear();
  for (const PadControl& c : controls)
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void Bindings::UnbindKey(Action action, Key key) { Remove(keys_[std::size_t(action)], key); }
void Bindings::UnbindPad(Action action, PadControl control) { Remove(pad_[std::size_t(action)], control); }

std::string Bindings::HintName(Action action) const {
  // Keys without a name are passed over, so a hint can come from the second key, or from the pad
  // when no key has a name.
  for (Key key : keys(action))
    if (const std::string_view name = KeyName(key); !name.empty()) return std::string(name);
  if (!pad(action).empty()) return PadControlName(pad(action).front());
  return {};
}

}  // namespace engine
