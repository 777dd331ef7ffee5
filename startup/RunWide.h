#pragma once
// The run-wide values: what lives for one run of the program and keeps its value across scene
// loads without going through the save store. They start at 0, false or empty when the program
// starts; Reset puts them back there, for a new game and for every test that needs a fresh run.
#include <string>

namespace mt {

struct RunWideValues {
  // Chosen in the main menu and read by the event scenes.
  /// Location of the events: 0 suburb, 1 snow, 2 desert, 3 autumn, 4 rain, 5 night.
  int env = 0;
  /// The truck was repainted or given a decal: the next event's intro spins a full turn.
  bool carmodified_check = false;
  /// 1 once the player restarts or leaves an xtreme event: the menu then opens on its xtreme panel.
  int xtrememode = 0;
  /// The weapon last previewed in the weapon shop.
  int weaponCounter = 0;

  // Kept by the gameplay scene from one event to the next.
  /// Enemy trucks destroyed in the current combat event.
  int enemyDown = 0;
  /// A lost race arms the skip button, shown from the next loss on; a win disarms it.
  bool firsttimeskipBtn = false;
  /// The xtreme race and qualifying phases have each announced their item unlock once.
  bool raceItemsunlock = false;
  bool qualifyItemsunlock = false;
  /// Survival stages played.
  int survivallevel_counter = 0;

  // The lap clock of LapTimeManager: zeroed by every counted lap and whenever an event is left.
  int MinuteCount = 0;
  int SecondCount = 0;
  float MilliCount = 0.0f;  // tenths of a second
  std::string MilliDisplay;
  float rawTime = 0.0f;  // seconds of the current lap
  int rawtimeminute = 0;  // the total race time, split
  int rawtimesec = 0;

  /// The computer drives the player's truck (--autopilot and the profile race).
  bool autopilot = false;

  /// Back to the values of a fresh start of the program.
  void Reset() { *this = RunWideValues{}; }
};

/// The program's one set of run-wide values.
RunWideValues& RunWide();

}  // namespace mt
