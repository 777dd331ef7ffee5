// GManger: the analytics events of the gameplay scene. Every string here is reported as it
// stands (blanks included); the level or xtreme index follows in decimal.
#include <string>

#include "gameplay/GManger.h"
#include "gameplay/GMangerShared.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"

namespace mt {
namespace {

/// The event names of one level group or xtreme phase, and its first-attempt markers.
struct GroupEvents {
  const char* start;  // + index + "start"
  const char* clear;  // + index + "_1stAttempt" / "_overall"
  std::string_view clearMarker;
  const char* fail;
  std::string_view failMarker;
  const char* restart;  // + index
  const char* next;     // + index
};

constexpr GroupEvents kSprintEvents{"sprintrace",       "clear_racesprint",  keys::kFirstWinSprint,
                                    "fail_Racesprint",  keys::kFirstLoseSprint, "restart_dragrace ",
                                    "next_dragrace "};
constexpr GroupEvents kLapsEvents{"laprace",         "clear_racelaps",  keys::kFirstWinLaps,
                                  "fail_Racelaps",   keys::kFirstLoseLaps, "restart_laprace ",
                                  "next_laprace "};
constexpr GroupEvents kCheckpointEvents{"checkpoint",          "clear_racecheckpoint",   keys::kFirstWinCheckpoint,
                                        "fail_Racecheckpoint", keys::kFirstLoseCheckpoint, "restart_racecheckpoint ",
                                        "next_racecheckpoint "};
constexpr GroupEvents kCombatEvents{"combatrace",      "clear_combatRace",   keys::kFirstWinCombat,
                                    "fail_CombatRace", keys::kFirstLoseCombat, "restart_combatRace ",
                                    "next_combatrace"};
// An xtreme level's clear and fail events share one marker: only its first result, win or
// loss, is a first attempt.
constexpr GroupEvents kQualifyEvents{"xtremequalify",      "clear_xtremequalify",     keys::kFirstXtremeQualify,
                                     "fail_xtremequalify", keys::kFirstXtremeQualify, "restart_xtremequalify ",
                                     "next_xtremequalify "};
constexpr GroupEvents kXtremeRaceEvents{"xtremerace",      "clear_xtremerace",     keys::kFirstXtremeRace,
                                        "fail_xtremerace", keys::kFirstXtremeRace, "restart_xtremerace ",
                                        "next_xtremerace "};

const GroupEvents* EventsOfLevel(int level) {
  switch (GroupOfLevel(level)) {
    case LevelGroup::Sprint: return &kSprintEvents;
    case LevelGroup::Laps: return &kLapsEvents;
    case LevelGroup::Checkpoints: return &kCheckpointEvents;
    case LevelGroup::Combat: return &kCombatEvents;
    case LevelGroup::Xtreme:
    case LevelGroup::None: break;
  }
  return nullptr;
}

const GroupEvents* EventsOfPhase(XtremePhase phase) {
  switch (phase) {
    case XtremePhase::Qualify: return &kQualifyEvents;
    case XtremePhase::Race: return &kXtremeRaceEvents;
    case XtremePhase::Other: break;
  }
  return nullptr;
}

/// The events of the xtreme phase in xtreme events, else nullptr.
const GroupEvents* XtremeEvents(const GManger& gm) {
  return ModeOf(gm) == EventMode::Xtreme ? EventsOfPhase(PhaseOf(gm)) : nullptr;
}

void SendFirstAndOverall(GManger& gm, const char* event, std::string_view markerPrefix, int index) {
  const std::string name = event + std::to_string(index);
  const std::string marker = keys::FirstAttempt(markerPrefix, index);
  if (!gm.store().HasKey(marker)) {
    SendAnalytics(gm, name + "_1stAttempt");
    gm.store().SetInt(marker, 1);
  }
  SendAnalytics(gm, name + "_overall");
}

}  // namespace

void SendAnalytics(GManger& gm, std::string_view event) { gm.scene().System<engine::Analytics>().Send(event); }

void SendResultEvents(GManger& gm, bool won) {
  const bool xtreme = ModeOf(gm) == EventMode::Xtreme;
  const GroupEvents* events = xtreme ? XtremeEvents(gm) : EventsOfLevel(gm.currentlevel);
  if (!events) return;
  const int index = xtreme ? gm.Xtremelevel : gm.currentlevel;
  if (won) SendFirstAndOverall(gm, events->clear, events->clearMarker, index);
  else SendFirstAndOverall(gm, events->fail, events->failMarker, index);
}

void SendLeaveEvents(GManger& gm, LeaveEvent leave) {
  auto name = [leave](const GroupEvents& events) { return leave == LeaveEvent::Restart ? events.restart : events.next; };
  // In xtreme events currentlevel stays 0, so the level-group event goes out there too.
  if (const GroupEvents* group = EventsOfLevel(gm.currentlevel))
    SendAnalytics(gm, name(*group) + std::to_string(gm.currentlevel));
  if (const GroupEvents* phase = XtremeEvents(gm)) SendAnalytics(gm, name(*phase) + std::to_string(gm.Xtremelevel));
}

void GManger::Set_Analytics() {
  if (const GroupEvents* group = EventsOfLevel(currentlevel))
    SendAnalytics(*this, group->start + std::to_string(currentlevel) + "start");
  if (const GroupEvents* phase = XtremeEvents(*this))
    SendAnalytics(*this, phase->start + std::to_string(Xtremelevel) + "start");
}

}  // namespace mt
