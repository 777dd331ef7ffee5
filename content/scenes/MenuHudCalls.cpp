#include "content/scenes/MenuHudCalls.h"

#include <utility>

#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"

namespace mt::content {
namespace {

using M = MainMenuManager;
using S = MenuScreens;

constexpr std::pair<const char*, void (M::*)(int)> kNumberRoutines[] = {
    {"setlevel", &M::setlevel},
    {"setxtremelevel", &M::setxtremelevel},
    {"Snow", &M::Snow},
    {"Unlock_Location", &M::Unlock_Location},
    {"autocounter", &M::autocounter},
    {"levelBtnClick_GaragenBackBTnON", &M::levelBtnClick_GaragenBackBTnON},
    {"playBtnClick_locationBackBTnON", &M::playBtnClick_locationBackBTnON},
};
constexpr std::pair<const char*, void (M::*)(const std::string&)> kMenuNameRoutines[] = {
    {"Xtrememode", &M::Xtrememode},
};
constexpr std::pair<const char*, void (S::*)(const std::string&)> kScreenNameRoutines[] = {
    {"OpenScreen", &S::OpenScreen},
    {"ShowPanel", &S::ShowPanel},
    {"HidePanel", &S::HidePanel},
};

template <class Routine, std::size_t N>
Routine Find(const std::pair<const char*, Routine> (&table)[N], const std::string& name) {
  for (const auto& [known, routine] : table)
    if (name == known) return routine;
  return nullptr;
}

/// The call of a routine of `target` with `argument`; empty when the table lacks the name.
template <class Target, class Routine, std::size_t N, class Arg>
std::function<void()> Bound(const engine::Ref<Target>& target, const std::pair<const char*, Routine> (&table)[N],
                            const std::string& name, Arg argument) {
  const Routine call = Find(table, name);
  if (!call) return {};
  return [target, call, argument] {
    if (target) (target.get()->*call)(argument);
  };
}

/// A routine without an argument of `target`, by its name.
template <class Target>
std::function<void()> Named(const engine::Ref<Target>& target, const std::string& routine) {
  if (!target || !target->HasRoutine(routine)) return {};
  return [target, routine] {
    if (target) target->CallRoutine(routine);
  };
}

}  // namespace

MenuHudCalls::MenuHudCalls(MainMenuManager& menu, MenuScreens& screens) : menu_(&menu), screens_(&screens) {}

HudCalls::Argument MenuHudCalls::ArgumentOf(const std::string& routine) const {
  if (Find(kNumberRoutines, routine)) return Argument::Number;
  if (Find(kMenuNameRoutines, routine) || Find(kScreenNameRoutines, routine)) return Argument::Name;
  return Argument::None;
}

std::function<void()> MenuHudCalls::Plain(const std::string& routine) const {
  if (auto call = Named(menu_, routine)) return call;
  return Named(screens_, routine);
}

std::function<void()> MenuHudCalls::WithNumber(const std::string& routine, int argument) const {
  return Bound(menu_, kNumberRoutines, routine, argument);
}

std::function<void()> MenuHudCalls::WithName(const std::string& routine, const std::string& argument) const {
  if (auto call = Bound(menu_, kMenuNameRoutines, routine, argument)) return call;
  return Bound(screens_, kScreenNameRoutines, routine, argument);
}

std::function<void(float)> MenuHudCalls::Volume(const std::string& /*routine*/) const { return {}; }

std::string MenuHudCalls::VolumeRoutines() const { return "none in the menu"; }

}  // namespace mt::content
