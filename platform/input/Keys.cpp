/*
 * Translates between key codes and the names used for them in text. KeyName handles letters,
 * digits, F-keys and keypad digits by their offset within a run of codes, and searches a table for
 * the rest. KeyFromName has no table of its own: it asks KeyName about one code after another, so
 * a name added there can be read back as well.
 */
#include "platform/input/Keys.h"

#include <array>

namespace engine {
namespace {

struct NamedKey {
  Key key;
  std::string_view name;
};

// The keys a player can bind; letters, digits and F-keys are filled in below.
constexpr std::array kNamedKeys{
    NamedKey{Key::Return, "Return"},        NamedKey{Key::Escape, "Escape"},
    NamedKey{Key::Backspace, "Backspace"},  NamedKey{Key::Tab, "Tab"},
    NamedKey{Key::Space, "Space"},          NamedKey{Key::Minus, "-"},
    NamedKey{Key::Equals, "="},             NamedKey{Key::LeftBracket, "["},
    NamedKey{Key::RightBracket, "]"},       NamedKey{Key::Backslash, "\\"},
    NamedKey{Key::Semicolon, ";"},          NamedKey{Key::Apostrophe, "'"},
    NamedKey{Key::Grave, "`"},              NamedKey{Key::Comma, ","},
    NamedKey{Key::Period, "."},             NamedKey{Key::Slash, "/"},
    NamedKey{Key::Insert, "Insert"},        NamedKey{Key::Home, "Home"},
    NamedKey{Key::PageUp, "PageUp"},        NamedKey{Key::Delete, "Delete"},
    NamedKey{Key::End, "End"},              NamedKey{Key::PageDown, "PageDown"},
    NamedKey{Key::Right, "Right"},          NamedKey{Key::Left, "Left"},
    NamedKey{Key::Down, "Down"},            NamedKey{Key::Up, "Up"},
    NamedKey{Key::KeypadEnter, "Keypad Enter"},
    NamedKey{Key::LeftCtrl, "Left Ctrl"},   NamedKey{Key::LeftShift, "Left Shift"},
    NamedKey{Key::LeftAlt, "Left Alt"},     NamedKey{Key::LeftGui, "Left GUI"},
    NamedKey{Key::RightCtrl, "Right Ctrl"}, NamedKey{Key::RightShift, "Right Shift"},
    NamedKey{Key::RightAlt, "Right Alt"},   NamedKey{Key::RightGui, "Right GUI"},
};

// Position in this string is the distance from Key::A, so KeyName can cut out one letter without a
// table entry for it.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "1234567890";  // HID order: 1..9, then 0
constexpr std::array<std::string_view, 12> kFunctionKeys{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                         "F7", "F8", "F9", "F10", "F11", "F12"};
// Same order as kDigits, with 0 last, because the index is the distance from Key::Keypad1.
constexpr std::array<std::string_view, 10> kKeypadDigits{"Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5",
                                                         "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9", "Keypad 0"};

int Code(Key k) { return static_cast<int>(k); }

// Hand-edited settings files write "w" as often as "W".
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only A to Z, so the result does not depend on the locale and other characters must
    // match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// The range tests count on the codes of a run being consecutive: Key::C lies 2 past Key::A and
// gives "C". The views point into constants that live as long as the program, so callers may keep
// them. A key outside the runs and the table gives an empty name.
std::string_view KeyName(Key key) {
  const int code = Code(key);
  if (code >= Code(Key::A) && code <= Code(Key::Z)) return kLetters.substr(std::size_t(code - Code(Key::A)), 1);
  if (code >= Code(Key::Num1) && code <= Code(Key::Num0)) return kDigits.substr(std::size_t(code - Code(Key::Num1)), 1);
  if (code >= Code(Key::F1) && code <= Code(Key::F12)) return kFunctionKeys[std::size_t(code - Code(Key::F1))];
  if (code >= Code(Key::Keypad1) && code <= Code(Key::Keypad0)) return kKeypadDigits[std::size_t(code - Code(Key::Keypad1))];
  for (const auto& named : kNamedKeys)
    if (named.key == key) return named.name;
  return {};
}

std::optional<Key> KeyFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Starts at 1, so code 0 is not a possible answer. Codes without a name are skipped, and the
  // lowest matching code wins: "keypad 3" finds Key::Keypad3 whatever its case, while an unknown
  // name runs through the whole range and gives nullopt.
  for (int code = 1; code < kKeyCodeCount; ++code) {
    const Key key = static_cast<Key>(code);
    if (const auto known = KeyName(key); !known.empty() && SameLetters(known, name)) return key;
  }
  return std::nullopt;
}

}  // namespace engine
