/*
 * Turns the level table and the stunt courses into rows of buttons and stores each button with its
 * lock in the manager's lists. Each list is made in two steps: a function for the kind of level
 * first describes the buttons as entries, with their text, starting state and calls, and Fill then
 * lays these out in a grid and creates the objects. What a button does is put together from
 * routines looked up by name, and a missing routine or grid stops the build. An entry's position
 * in a list is kept as the button's index, including slots that are not shown.
 */
#include "content/menu/MenuLevelLists.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "content/common/ContentError.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"
#include "startup/SaveKeys.h"

namespace mt::content {
namespace {

// The room one button takes in a grid. The button itself is 10 smaller each way, 94 by 74.
constexpr glm::vec2 kCell{104.0f, 84.0f};

/// One button of a list: what it shows and what it calls.
struct Entry {
  // An empty prize means no prize label, and the number then moves to the middle of the button.
  std::string number, prize;
  bool hidden = false;      // entry 0 of the race and combat lists: a slot no button starts
  bool openAtLoad = false;  // the first level of a list is playable before any progress
  std::function<void()> click;
  std::vector<engine::ButtonCall> calls;  // what the click calls, for scripted play and tools
};

/// The calls of one button, resolved by the scene's HudCalls as the HUD files' calls are.
class Calls {
 public:
  // Keeps a reference only, so the HudCalls must outlive this object while calls are being added.
  explicit Calls(const HudCalls& calls) : calls_(calls) {}
  Calls& Plain(const std::string& routine) { return Add(calls_.Plain(routine), routine, ""); }
  Calls& Number(const std::string& routine, int arg) {
    return Add(calls_.WithNumber(routine, arg), routine, std::to_string(arg));
  }
  Calls& Name(const std::string& routine, const std::string& arg) { return Add(calls_.WithName(routine, arg), routine, arg); }
  /// The entry's click and its description.
  void Into(Entry& e) const {
    // Copies the functions into the click, because the Calls object is often a temporary that is
    // gone long before the button is pressed.
    e.click = [each = each_] {
      for (const auto& call : each) call();
    };
    e.calls = described_;
  }

 private:
  Calls& Add(std::function<void()> call, const std::string& routine, const std::string& arg) {
    // An empty function means the name was not resolved. Failing here shows the mistake while the
    // menu is built, where otherwise it would surface only when somebody clicks.
    if (!call) throw std::logic_error("the menu's level buttons call " + routine + ", which the menu does not define");
    each_.push_back(std::move(call));
    described_.push_back({routine, arg});
    return *this;
  }
  const HudCalls& calls_;
  std::vector<std::function<void()>> each_;
  std::vector<engine::ButtonCall> described_;
};

/// Choose the level, then on to the garage with its way back to this list.
Calls ToGarage(const HudCalls& calls, int level) {
  Calls c(calls);
  // The routines run in this order on a click: the level is chosen before the garage screen opens,
  // and the truck details are asked for last.
  c.Number("setlevel", level).Number("levelBtnClick_GaragenBackBTnON", 0).Name("OpenScreen", "Garage").Plain("RaceCarDetails");
  return c;
}

// Shows the notice and nothing else, so no level is set and the player stays on the list.
Calls ComingSoon(const HudCalls& calls) {
  Calls c(calls);
  c.Name("ShowPanel", "ComingSoonNotice");
  return c;
}

// Anchor and pivot are the same point, so a child anchored at a corner has its own corner there
// and lies inside its parent as long as it is not larger.
engine::GameObject& Rect(engine::Scene& scene, const std::string& name, engine::Transform* parent, glm::vec2 anchor,
                         glm::vec2 size, glm::vec2 offset = {0, 0}) {
  engine::GameObject& obj = scene.CreateObject(name, parent);
  auto& rect = obj.AddComponent<engine::UIRect>();
  rect.anchor = rect.pivot = anchor;
  rect.size = size;
  rect.offset = offset;
  return obj;
}

void Label(engine::Scene& scene, const std::string& name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
           const std::string& text, float fontSize, glm::vec4 colour) {
  auto& label = Rect(scene, name, &parent, anchor, size).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.bold = true;
  label.color = colour;
}

// Builds the button with its labels and lock, and returns pointers to the lock and the button so
// that the manager can open the level later. At the start the two states are opposites: an open
// level has a clickable button and a hidden lock.
LevelButtonEntry MakeEntry(engine::GameObject& grid, const std::string& name, glm::vec2 anchor, const Entry& e,
                           const UiSprites& sprites) {
  engine::Scene& scene = grid.scene();
  engine::GameObject& obj = Rect(scene, name, &grid.transform(), anchor, kCell - glm::vec2(10.0f));
  obj.AddComponent<engine::Image>().sprite = sprites.Find("button");
  auto& button = obj.AddComponent<engine::Button>();
  button.AddListener(e.click);
  button.calls = e.calls;
  button.interactable = e.openAtLoad;
  Label(scene, name + "_Label", obj.transform(), {0.5f, e.prize.empty() ? 0.5f : 0.6f}, {90, 40}, e.number, 32.0f,
        glm::vec4(1.0f));
  if (!e.prize.empty())
    Label(scene, name + "_Prize", obj.transform(), {0.5f, 0.22f}, {90, 22}, e.prize, 16.0f, {1.0f, 0.85f, 0.3f, 1});
  engine::GameObject& lock = Rect(scene, name + "_Lock", &obj.transform(), {0.86f, 0.8f}, {30, 30});
  lock.AddComponent<engine::Image>().sprite = sprites.Find("lock");
  lock.GetComponent<engine::UIRect>()->order = 2;
  lock.SetActive(!e.openAtLoad);
  // A hidden entry is still built in full, which gives its list slot a valid lock and button.
  if (e.hidden) obj.SetActive(false);
  return {&lock, &button};
}

/// Lays the visible entries out in rows across the grid, left to right, top to bottom.
std::vector<LevelButtonEntry> Fill(engine::GameObject& grid, const std::string& prefix, const std::vector<Entry>& entries,
                                   const UiSprites& sprites) {
  const glm::vec2 size = grid.GetComponent<engine::UIRect>()->size;
  int shown = 0;
  // Hidden entries are left out of the count, so they take no place and the rows stay centred.
  for (const Entry& e : entries) shown += e.hidden ? 0 : 1;
  // As many columns as fit, but no more than there are buttons. The lower limit of 1 avoids a
  // division by zero for an empty list or a grid narrower than one cell.
  const int columns = std::max(1, std::min(shown, int(size.x / kCell.x)));
  const int rows = std::max(1, (shown + columns - 1) / columns);
  std::vector<LevelButtonEntry> list;
  int slot = 0;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    // A hidden entry borrows place 0 without using it up, so the first visible one still gets
    // place 0.
    const int at = entries[k].hidden ? 0 : slot++;
    // The last row may be shorter and is centred by its own count. With 12 buttons in a grid 520
    // wide there are 5 columns and 3 rows; the last row holds 2, anchored at x 0.4 and 0.6.
    const int row = at / columns, inRow = std::min(columns, shown - row * columns);
    const float x = 0.5f + (float(at % columns) - 0.5f * float(inRow - 1)) * kCell.x / size.x;
    // Anchors count upwards from the bottom, so the first row gets the highest value: with 3 rows
    // the anchors are 0.83, 0.5 and 0.17.
    const float y = rows == 1 ? 0.5f : 1.0f - (float(row) + 0.5f) / float(rows);
    // The name uses k and not the place, so the button's name, its list index and a group's level
    // number agree.
    list.push_back(MakeEntry(grid, prefix + std::to_string(k), {x, y}, entries[k], sprites));
  }
  return list;
}

// Searches by the stored level number, since the position in the table need not match it; returns
// null if no entry has it.
const LevelEntry* LevelAt(const std::vector<LevelEntry>& list, int level) {
  for (const LevelEntry& e : list)
    if (e.level == level) return &e;
  return nullptr;
}

/// A race or combat list: entry k plays the group's k-th level (the sprints' level k, the lap
/// races' level 18 + k...); entry 0 stands for no level of the group and is never shown.
std::vector<Entry> GroupEntries(const LevelListSources& s, LevelGroup group, bool playable, const HudCalls& calls) {
  const LevelGroupRule& rule = *RuleOf(group);
  // One below the group's first level, so that k counts from 1. For a group starting at level 19
  // the base is 18, and button 1 sets level 19.
  const int base = rule.firstPlayed - 1;
  std::vector<Entry> entries;
  for (int k = 0; base + k <= rule.last; ++k) {
    Entry e;
    e.hidden = k == 0;
    e.openAtLoad = k == 1;
    e.number = std::to_string(k);
    // A level without an entry in the table still gets a button, only without a prize.
    if (const LevelEntry* level = LevelAt(s.levels.levels, base + k)) e.prize = std::to_string(level->settings.racePrice);
    (playable ? ToGarage(calls, base + k) : ComingSoon(calls)).Into(e);
    entries.push_back(std::move(e));
  }
  return entries;
}

// Courses count from 0 in the calls and from 1 on the buttons, so the button marked 1 sets level
// 0. There is no hidden slot here, and the first course is the open one.
std::vector<Entry> StuntEntries(const LevelListSources& s, const HudCalls& calls) {
  std::vector<Entry> entries;
  for (int k = 0; k < int(s.stuntCourses.size()); ++k) {
    Entry e;
    e.openAtLoad = k == 0;
    e.number = std::to_string(k + 1);
    e.prize = std::to_string(s.stuntCourses[std::size_t(k)].racePrice);
    (s.stuntPlayable ? ToGarage(calls, k) : ComingSoon(calls)).Into(e);
    entries.push_back(std::move(e));
  }
  return entries;
}

// The race and qualify lists hold the same levels and differ only in the phase passed to
// Xtrememode. The level number comes from the entry itself, not from its position, and the button
// shows it plus one.
std::vector<Entry> XtremeEntries(const LevelListSources& s, std::string_view phase, const HudCalls& calls) {
  std::vector<Entry> entries;
  for (const LevelEntry& level : s.levels.xtreme) {
    Entry e;
    e.openAtLoad = level.level == 0;
    e.number = std::to_string(level.level + 1);
    e.prize = std::to_string(level.settings.racePrice);
    Calls c(calls);
    // Built by hand and not with ToGarage, because the xtreme level and phase have to be set
    // before the garage opens.
    c.Number("setlevel", level.level).Number("setxtremelevel", level.level).Name("Xtrememode", std::string(phase));
    c.Number("levelBtnClick_GaragenBackBTnON", 0).Name("OpenScreen", "Garage").Plain("RaceCarDetails");
    c.Into(e);
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace

// Each grid widget must carry a UIRect, whose size decides the columns. The lists are assigned one
// after another, so a missing grid leaves those before it already filled when the error is thrown.
void BuildLevelLists(MainMenuManager& menu, const std::map<std::string, engine::GameObject*>& widgets,
                     const std::filesystem::path& file, const LevelListSources& sources, const HudCalls& calls,
                     const UiSprites& sprites) {
  auto grid = [&](const std::string& name) -> engine::GameObject& {
    auto it = widgets.find(name);
    if (it == widgets.end()) throw ContentError(file, "has no widget named '" + name + "' (a grid for level buttons)");
    return *it->second;
  };
  menu.raceModeFinishPoint = Fill(grid("SprintGrid"), "SprintLevel", GroupEntries(sources, LevelGroup::Sprint, true, calls), sprites);
  menu.racemodeLaps = Fill(grid("LapGrid"), "LapLevel", GroupEntries(sources, LevelGroup::Laps, true, calls), sprites);
  menu.raceModeCheckpoints =
      Fill(grid("CheckpointGrid"), "CheckpointLevel", GroupEntries(sources, LevelGroup::Checkpoints, true, calls), sprites);
  menu.combatmodes = Fill(grid("CombatGrid"), "CombatLevel", GroupEntries(sources, LevelGroup::Combat, true, calls), sprites);
  menu.stuntmodes = Fill(grid("StuntGrid"), "StuntCourse", StuntEntries(sources, calls), sprites);
  menu.xtremelevels = Fill(grid("XtremeRaceGrid"), "XtremeRace", XtremeEntries(sources, keys::kXtremeRace, calls), sprites);
  menu.xtremequalify =
      Fill(grid("XtremeQualifyGrid"), "XtremeQualify", XtremeEntries(sources, keys::kXtremeQualify, calls), sprites);
}

}  // namespace mt::content
