// Key and pad bindings: the defaults, rebinding within a group, and the names the settings
// file writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/Bindings.h"

namespace {

using engine::Action;
using engine::Bindings;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;
using engine::PadControl;

// Checks the table that ties each action to its keys and pad controls: what the defaults hold,
// what a rebind takes away from other actions, and that names turn back into the same value.
// Tables are plain values, so each test edits its own copy. The two search helpers look through
// the whole list of an action, so the order of entries matters only where a test asks for the
// front or back one.
bool HasKey(const Bindings& b, Action a, Key k) {
  const auto& keys = b.keys(a);
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// The direction of an axis is part of the control, so callers ask for Plus or Minus of it and not
// for the axis alone.
bool HasPad(const Bindings& b, Action a, PadControl c) {
  const auto& pad = b.pad(a);
  return std::find(pad.begin(), pad.end(), c) != pad.end();
}

TEST(Bindings, DefaultsDriveWithArrowsAndWasd) {
  const Bindings b = Bindings::Defaults();
  struct Row {
    Action action;
    Key arrow, letter;
  };
  // Both keys are required for each action; finding one of the two is not enough.
  for (const Row& r : {Row{Action::Throttle, Key::Up, Key::W}, Row{Action::Brake, Key::Down, Key::S},
                       Row{Action::SteerLeft, Key::Left, Key::A}, Row{Action::SteerRight, Key::Right, Key::D}}) {
    EXPECT_TRUE(HasKey(b, r.action, r.arrow)) << engine::ActionName(r.action);
    EXPECT_TRUE(HasKey(b, r.action, r.letter)) << engine::ActionName(r.action);
  }
  EXPECT_TRUE(HasKey(b, Action::Reset, Key::R));
  EXPECT_TRUE(HasKey(b, Action::Pause, Key::Escape));
  EXPECT_TRUE(HasKey(b, Action::Pause, Key::P));
  EXPECT_TRUE(HasPad(b, Action::Throttle, PadControl::Plus(PadAxis::RightTrigger)));
  EXPECT_TRUE(HasPad(b, Action::SteerLeft, PadControl::Minus(PadAxis::LeftX)));
  EXPECT_TRUE(HasPad(b, Action::SteerRight, PadControl::Plus(PadAxis::LeftX)));
}

TEST(Bindings, EveryWeaponHasAKeyAndAPadButton) {
  const Bindings b = Bindings::Defaults();
  for (Action a : {Action::Fire, Action::BarrelFire, Action::Missile, Action::GuidedMissile, Action::AutoFire,
                   Action::Shield}) {
    EXPECT_FALSE(b.keys(a).empty()) << engine::ActionName(a);
    EXPECT_FALSE(b.pad(a).empty()) << engine::ActionName(a);
    // A name that is not recognised gives an empty result, which equals no action, so this fails
    // for unknown names as well as for mixed-up ones.
    EXPECT_EQ(engine::ActionFromName(engine::ActionName(a)), a);
  }
}

TEST(Bindings, DefaultsGiveEveryKeyAndButtonOneJobPerGroup) {
  // Nitro and fire are held together with the steering: no key may do two driving things.
  const Bindings b = Bindings::Defaults();
  // Starting at a + 1 compares each pair once and never an action with itself. The casts rely on
  // actions being numbered from 0 without gaps.
  for (int a = 0; a < engine::kActionCount; ++a)
    for (int other = a + 1; other < engine::kActionCount; ++other) {
      // Sharing across groups is allowed: Space is the handbrake while driving and submit in the
      // menus.
      if (engine::GroupOf(Action(a)) != engine::GroupOf(Action(other))) continue;
      for (Key k : b.keys(Action(a)))
        EXPECT_FALSE(HasKey(b, Action(other), k))
            << engine::KeyName(k) << " is bound to " << engine::ActionName(Action(a)) << " and "
            << engine::ActionName(Action(other));
      for (PadControl c : b.pad(Action(a)))
        EXPECT_FALSE(HasPad(b, Action(other), c))
            << engine::PadControlName(c) << " is bound to " << engine::ActionName(Action(a)) << " and "
            << engine::ActionName(Action(other));
    }
  // Empty lists would pass the pair check above without proving anything, so nitro and fire must
  // have at least one key.
  EXPECT_FALSE(b.keys(Action::Nitro).empty());
  EXPECT_FALSE(b.keys(Action::Fire).empty());
}

TEST(Bindings, RebindingMovesAKeyWithinItsGroupOnly) {
  Bindings b = Bindings::Defaults();
  // With no slot given the key goes to the front of the list. Throttle loses W only and can still
  // be driven with the up arrow.
  b.BindKey(Action::Nitro, Key::W);  // W was throttle's
  EXPECT_EQ(b.keys(Action::Nitro).front(), Key::W);
  EXPECT_FALSE(HasKey(b, Action::Throttle, Key::W));
  EXPECT_TRUE(HasKey(b, Action::Throttle, Key::Up));

  b.BindKey(Action::Throttle, Key::Space);  // driving: leaves handbrake; menus keep Space for submit
  EXPECT_FALSE(HasKey(b, Action::Handbrake, Key::Space));
  EXPECT_TRUE(HasKey(b, Action::MenuSubmit, Key::Space));

  b.BindKey(Action::Fire, Key::G, 5);  // past the end: appended
  EXPECT_EQ(b.keys(Action::Fire).back(), Key::G);
  // Pads follow the same rule as keys: once X belongs to nitro, fire in the same group must not
  // answer to it.
  b.BindPad(Action::Nitro, PadControl::Of(PadButton::X));
  EXPECT_FALSE(HasPad(b, Action::Fire, PadControl::Of(PadButton::X)));
  // Tables compare by content, so an edited one no longer equals a fresh set of defaults.
  EXPECT_NE(b, Bindings::Defaults());
}

TEST(Bindings, KeyNamesRoundTrip) {
  struct Row {
    Key key;
    const char* name;
  };
  // The digit row is named by the bare digit and the keypad by a prefix, so "0" and "Keypad 0"
  // stay two different keys when read back.
  for (const Row& r : {Row{Key::A, "A"}, Row{Key::Z, "Z"}, Row{Key::Num1, "1"}, Row{Key::Num0, "0"},
                       Row{Key::F12, "F12"}, Row{Key::Space, "Space"}, Row{Key::LeftShift, "Left Shift"},
                       Row{Key::Up, "Up"}, Row{Key::Keypad0, "Keypad 0"}, Row{Key::Escape, "Escape"}}) {
    EXPECT_EQ(engine::KeyName(r.key), r.name);
    EXPECT_EQ(engine::KeyFromName(r.name), r.key) << r.name;
  }
  // Reading ignores upper and lower case, so a name typed by hand in the settings file still finds
  // its key.
  EXPECT_EQ(engine::KeyFromName("w"), Key::W);
  EXPECT_EQ(engine::KeyFromName("left shift"), Key::LeftShift);
  // Unknown and empty names give no key at all instead of falling back to some default.
  EXPECT_FALSE(engine::KeyFromName("Hyper"));
  EXPECT_FALSE(engine::KeyFromName(""));
}

TEST(Bindings, PadAndActionNamesRoundTrip) {
  for (const PadControl c : {PadControl::Of(PadButton::A), PadControl::Of(PadButton::DPadLeft),
                             PadControl::Minus(PadAxis::LeftX), PadControl::Plus(PadAxis::RightY),
                             PadControl::Plus(PadAxis::LeftTrigger)}) {
    const std::string name = engine::PadControlName(c);
    EXPECT_EQ(engine::PadControlFromName(name), c) << name;
  }
  // A trigger moves one way only, so its name carries no sign. A stick axis needs one: "LeftX"
  // alone does not say which side is meant, and "RightTrigger-" names a direction that does not
  // exist, so both are turned down below.
  EXPECT_EQ(engine::PadControlName(PadControl::Plus(PadAxis::RightTrigger)), "RightTrigger");
  EXPECT_EQ(engine::PadControlName(PadControl::Minus(PadAxis::LeftX)), "LeftX-");
  EXPECT_FALSE(engine::PadControlFromName("LeftX"));
  EXPECT_FALSE(engine::PadControlFromName("RightTrigger-"));
  for (int a = 0; a < engine::kActionCount; ++a) EXPECT_EQ(engine::ActionFromName(engine::ActionName(Action(a))), Action(a));
  EXPECT_FALSE(engine::ActionFromName("jump"));
}

}  // namespace
