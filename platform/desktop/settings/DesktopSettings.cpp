/*
 * Carries the player's settings between a TOML file and the running engine. LoadSettings parses
 * the file and Read copies its values over a default DesktopSettings one by one, so a bad value
 * costs only itself. SaveSettings has Write build the same sections and keys and swaps the
 * finished file into place. ApplySettings hands the values to the screen, the input state and the
 * address book, and CurrentInputSettings collects the input part back from there. The name tables
 * serve both directions, so what Write puts down Read can take up.
 */
#include "platform/desktop/settings/DesktopSettings.h"

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <utility>

#include <toml++/toml.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/input/InputState.h"
#include "platform/services/AddressBook.h"

namespace engine::desktop {
namespace {

// These strings are the file format: rename one and files holding the old name fall back to the
// default for that setting. NameOf returns the first entry's name for a value the table lacks.
constexpr std::array<std::pair<WindowMode, std::string_view>, 3> kModes{
    {{WindowMode::Windowed, "windowed"}, {WindowMode::Fullscreen, "fullscreen"}, {WindowMode::Borderless, "borderless"}}};
constexpr std::array<std::pair<FrameCap, std::string_view>, 6> kCaps{{{FrameCap::Off, "off"},
                                                                       {FrameCap::Fps30, "30"},
                                                                       {FrameCap::Fps60, "60"},
                                                                       {FrameCap::Fps120, "120"},
                                                                       {FrameCap::Fps144, "144"},
                                                                       {FrameCap::Display, "display"}}};
constexpr std::array<std::pair<GraphicsQuality, std::string_view>, 3> kQualities{
    {{GraphicsQuality::Low, "low"}, {GraphicsQuality::Medium, "medium"}, {GraphicsQuality::High, "high"}}};

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  for (const auto& [e, name] : table)
    if (e == value) return name;
  return table.front().second;
}

// The match is exact, case included: "high" finds a quality, "High" finds nothing.
template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
  for (const auto& [e, n] : table)
    if (n == name) return e;
  return std::nullopt;
}

// Reads settings value by value, keeping the default (and saying so) for each one that is bad.
class Reader {
 public:
  // Keeps a reference to the table, not a copy, so the table must outlive the Reader.
  Reader(const toml::table& root, std::string file) : root_(root), file_(std::move(file)) {}

  template <class T>
  void Number(std::string_view section, std::string_view key, T& out, T low, T high) {
    const toml::node* node = Find(section, key);
    if (!node) return;
    // Reading as double lets whole and fractional numbers share one path, so ui_scale = 1 is as
    // good as 1.0.
    std::optional<double> v = node->value<double>();
    // TOML allows nan and inf, and nan would slip through both comparisons, hence the isfinite
    // test. Both limits are themselves accepted.
    if (!v || !std::isfinite(*v) || *v < double(low) || *v > double(high))
      return Bad(section, key, "a number from " + std::to_string(low) + " to " + std::to_string(high));
    // The range check comes first so that this conversion cannot overflow; for an integer setting
    // it drops the fraction, 1280.7 becoming 1280.
    out = T(*v);
  }

  void Flag(std::string_view section, std::string_view key, bool& out) {
    const toml::node* node = Find(section, key);
    if (!node) return;
    if (auto v = node->value<bool>()) out = *v;
    else Bad(section, key, "true or false");
  }

  void Text(std::string_view section, std::string_view key, std::string& out) {
    const toml::node* node = Find(section, key);
    if (!node) return;
    if (auto v = node->value<std::string>()) out = *v;
    else Bad(section, key, "a string");
  }

  template <class E, std::size_t N>
  void Choice(std::string_view section, std::string_view key, E& out,
              const std::array<std::pair<E, std::string_view>, N>& table) {
    const toml::node* node = Find(section, key);
    if (!node) return;
    std::optional<std::string> name = node->value<std::string>();
    // Lets a number stand without quotes: frame_cap = 60 is looked up as "60", just like frame_cap
    // = "60".
    if (!name && node->is_integer()) name = std::to_string(*node->value<std::int64_t>());
    if (auto v = name ? ValueOf(table, *name) : std::nullopt) {
      out = *v;
      return;
    }
    std::string allowed;
    for (const auto& entry : table) allowed += (allowed.empty() ? "" : ", ") + std::string(entry.second);
    Bad(section, key, "one of " + allowed);
  }

  /// Each action in the section is a list of names; `parse` turns a name into a binding.
  template <class T, class Parse, class Set>
  void BindingLists(std::string_view section, Parse parse, Set set) {
    // Without the section, or for actions it does not mention, set is never called and the default
    // bindings stay.
    const toml::table* table = root_[section].as_table();
    if (!table) return;
    for (const auto& [key, node] : *table) {
      const auto action = ActionFromName(key.str());
      const toml::array* list = node.as_array();
      if (!action || !list) {
        Bad(section, key.str(), "an action name with a list of bindings");
        continue;
      }
      // The list replaces the action's bindings rather than adding to them, and an empty list is
      // passed on too, which is how an action is left unbound.
      std::vector<T> bound;
      for (const toml::node& item : *list) {
        const auto name = item.value<std::string>();
        // An unknown name or an item that is not a string is skipped with a warning, while the
        // good names beside it still count.
        if (auto b = name ? parse(*name) : std::nullopt) bound.push_back(*b);
        else Bad(section, key.str(), "names of keys or pad controls (\"" + name.value_or("?") + "\" is none)");
      }
      set(*action, std::move(bound));
    }
  }

 private:
  // Indexing a toml++ view that holds nothing gives another empty view, so a missing section or
  // key ends as a null pointer, which the callers take as "keep the default" without a warning.
  const toml::node* Find(std::string_view section, std::string_view key) const { return root_[section][key].node(); }
  void Bad(std::string_view section, std::string_view key, const std::string& expected) const {
    log::Warn(file_, ": [", section, "] ", key, " should be ", expected, "; using the default");
  }

  const toml::table& root_;
  std::string file_;
};

// Starts from the defaults, and each call overwrites its field only with a valid value, so the
// result is complete even for an empty table.
DesktopSettings Read(const toml::table& root, const std::string& file) {
  DesktopSettings s;
  Reader r(root, file);
  r.Choice("video", "mode", s.video.mode, kModes);
  r.Number("video", "width", s.video.width, 320, 16384);
  r.Number("video", "height", s.video.height, 200, 16384);
  r.Flag("video", "vsync", s.video.vsync);
  r.Choice("video", "frame_cap", s.video.frameCap, kCaps);
  r.Number("video", "ui_scale", s.video.uiScale, kMinUiScale, kMaxUiScale);
  r.Choice("video", "quality", s.video.quality, kQualities);

  // The limits must have the field's own type, since the template deduces one T from all three; a
  // plain 0 here would not compile.
  r.Number("input", "dead_zone", s.input.deadZone, 0.0f, 0.9f);
  r.Flag("input", "rumble", s.input.rumble);
  r.Flag("input", "pause_on_focus_loss", s.input.pauseOnFocusLoss);
  r.BindingLists<Key>("keys", KeyFromName, [&](Action a, std::vector<Key> keys) { s.input.bindings.SetKeys(a, std::move(keys)); });
  r.BindingLists<PadControl>("pad", PadControlFromName,
                             [&](Action a, std::vector<PadControl> pad) { s.input.bindings.SetPad(a, std::move(pad)); });

  r.Text("addresses", "store_page", s.addresses.storePage);
  r.Text("addresses", "privacy_policy", s.addresses.privacyPolicy);
  r.Text("addresses", "social_page", s.addresses.socialPage);
  return s;
}

toml::table Write(const DesktopSettings& s) {
  toml::table keys, pad;
  // The casts rely on the actions being numbered from 0 to kActionCount - 1 without gaps.
  for (int a = 0; a < kActionCount; ++a) {
    toml::array keyNames, padNames;
    // A key without a name could not be found again on loading, so it is left out of the list.
    for (Key k : s.input.bindings.keys(Action(a)))
      if (!KeyName(k).empty()) keyNames.push_back(std::string(KeyName(k)));
    for (PadControl c : s.input.bindings.pad(Action(a))) padNames.push_back(PadControlName(c));
    keys.insert(ActionName(Action(a)), std::move(keyNames));
    pad.insert(ActionName(Action(a)), std::move(padNames));
  }
  // Section and key names must match those in Read, or a saved value is silently ignored on the
  // next load. The floats are widened because TOML's floating-point type is double.
  return toml::table{
      {"video", toml::table{{"mode", std::string(NameOf(kModes, s.video.mode))},
                            {"width", s.video.width},
                            {"height", s.video.height},
                            {"vsync", s.video.vsync},
                            {"frame_cap", std::string(NameOf(kCaps, s.video.frameCap))},
                            {"ui_scale", double(s.video.uiScale)},
                            {"quality", std::string(NameOf(kQualities, s.video.quality))}}},
      {"input", toml::table{{"dead_zone", double(s.input.deadZone)},
                            {"rumble", s.input.rumble},
                            {"pause_on_focus_loss", s.input.pauseOnFocusLoss}}},
      {"keys", std::move(keys)},
      {"pad", std::move(pad)},
      {"addresses", toml::table{{"store_page", s.addresses.storePage},
                                {"privacy_policy", s.addresses.privacyPolicy},
                                {"social_page", s.addresses.socialPage}}},
  };
}

}  // namespace

std::filesystem::path DefaultSettingsFile() { return XdgDir("XDG_CONFIG_HOME", ".config") / "settings.toml"; }

// Gives usable settings in each of these cases: a missing file yields the defaults quietly, while
// a syntax error yields them with a warning and discards the whole file, good values included.
DesktopSettings LoadSettings(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  try {
    // The parsed table is a temporary that lives until Read returns, long enough for the Reader's
    // reference to it.
    return Read(toml::parse_file(file.string()), file.string());
  } catch (const toml::parse_error& e) {
    log::Warn(file.string(), " is not a valid settings file (", e.description(), " at line ", e.source().begin.line,
              "); using the default settings");
  }
  return {};
}

// Writes a temporary file beside the real one and renames it over the old, so a failed write
// leaves the previous settings as they were. Returns false, after a warning, if writing or
// renaming fails.
bool SaveSettings(const std::filesystem::path& file, const DesktopSettings& settings) {
  std::error_code ec;
  // An error here is not checked on its own: without the directory the stream below fails to open,
  // and that is reported.
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The enclosing block closes the stream before the rename, so the file is no longer being
    // written when it takes its final name.
    std::ofstream out(temporary, std::ios::trunc);
    out << "# Monster Truck settings. Key names: \"W\", \"Up\", \"Left Shift\", \"Space\"...;\n"
           "# pad controls: \"A\", \"DPadLeft\", \"LeftX-\", \"RightTrigger\"...\n\n"
        << Write(settings) << "\n";
    if (!out) {
      log::Warn("could not write the settings to ", temporary.string());
      return false;
    }
  }
  // The rename sets ec afresh, clearing it on success, so an earlier error from creating the
  // directory is not mistaken for one of its own.
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    log::Warn("could not write the settings to ", file.string(), ": ", ec.message());
    return false;
  }
  return true;
}

// Passes on everything but pauseOnFocusLoss, which the caller has to act on itself; for the same
// reason CurrentInputSettings needs it handed in.
void ApplySettings(const DesktopSettings& settings, Engine& engine) {
  engine.screen().Set(settings.video);
  InputState& input = InputState::Get();
  input.setBindings(settings.input.bindings);
  input.setDeadZone(settings.input.deadZone);
  input.setRumbleEnabled(settings.input.rumble);
  AddressBook& book = engine.addresses();
  book.Set("store_page", settings.addresses.storePage);
  book.Set("privacy_policy", settings.addresses.privacyPolicy);
  book.Set("social_page", settings.addresses.socialPage);
}

InputSettings CurrentInputSettings(bool pauseOnFocusLoss) {
  const InputState& input = InputState::Get();
  // The values are matched to the members by position, so a change to the order in InputSettings
  // must be followed here.
  return {input.bindings(), input.deadZone(), input.rumbleEnabled(), pauseOnFocusLoss};
}

// Two results are not rates: 0 means no cap and -1 the display's own rate, so test for both before
// dividing by it.
int FramesPerSecond(FrameCap cap) {
  switch (cap) {
    case FrameCap::Off: return 0;
    case FrameCap::Fps30: return 30;
    case FrameCap::Fps60: return 60;
    case FrameCap::Fps120: return 120;
    case FrameCap::Fps144: return 144;
    case FrameCap::Display: return -1;
  }
  // Reached only by a value outside the enumerators, which is treated like Display. With no
  // default case, compilers can warn when a new cap is not handled.
  return -1;
}

// Gives nothing for an unknown name and logs no warning, leaving that to the caller.
std::optional<GraphicsQuality> QualityNamed(std::string_view name) { return ValueOf(kQualities, name); }

}  // namespace engine::desktop
