#include "app/GameRun.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "app/OpenSave.h"
#include "app/ProfileRace.h"
#include "app/QuickPlay.h"
#include "content/common/ContentError.h"
#include "content/levels/LevelFiles.h"
#include "content/scenes/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/store/SaveStore.h"
#include "startup/RunWide.h"
#include "startup/SceneIndex.h"

#if MT_HAVE_DESKTOP
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/RunDesktop.h"
#endif

namespace mt::app {
namespace {

/// Race levels a quick play may start: the sprint, lap and checkpoint groups (0..35).
constexpr int kRaceLevelCount = 36;
/// The first lap race: what the profile race plays unless told otherwise.
constexpr int kFirstLapLevel = 19;

int Refuse(const std::string& reason) {
  std::cerr << "monster-truck: " << reason << "\n";
  return 2;
}

/// Exit status when there is no display, window or OpenGL 3.3 to draw with.
constexpr int kExitNoDisplay = 3;

#if !MT_HAVE_DESKTOP
int NoDesktop(const char* what) {
  std::cerr << "monster-truck: this build has no desktop front end (" << what << "); run with --headless\n";
  return kExitNoDisplay;
}
#else
std::optional<engine::desktop::DesktopOptions> DesktopChoice(const GameOptions& o, std::string& error) {
  engine::desktop::DesktopOptions desktop;
  if (o.windowed) desktop.windowMode = engine::desktop::WindowMode::Windowed;
  if (o.fullscreen) desktop.windowMode = engine::desktop::WindowMode::Fullscreen;
  if (!o.screenSize.empty()) {
    desktop.screenSize = engine::desktop::ParseScreenSize(o.screenSize);
    if (!desktop.screenSize) {
      error = "--screensize takes WxH from 320x200 to 16384x16384, not '" + o.screenSize + "'";
      return std::nullopt;
    }
  }
  if (o.screenshot.empty() != !o.screenshotAt) {
    error = "--screenshot PATH and --at SECONDS go together";
    return std::nullopt;
  }
  desktop.screenshotPath = o.screenshot;
  desktop.screenshotAt = o.screenshotAt;
  return desktop;
}

/// The profile race, drawn offscreen at 1280x720: the report gains the frame figures.
int ProfileWithRendering(engine::Engine& game, ProfileOptions profile) {
  std::string error;
  auto renderer = engine::desktop::OffscreenRenderer::Create(1280, 720, error);
  if (!renderer) {
    std::cerr << "monster-truck: cannot render: " << error << "\n";
    return kExitNoDisplay;
  }
  profile.renderer = renderer.get();
  auto report = nlohmann::json::parse(RunProfileRace(game, profile));
  const auto stats = renderer->stats();
  report["fps"] = stats.framesPerSecond;
  report["frame_ms_median"] = stats.medianFrameMs;
  std::cout << report.dump() << std::endl;
  return 0;
}
#endif

/// The event and location asked for on the command line, checked against the game's levels.
struct EventChoice {
  std::optional<QuickPlay> play;
  int location = 0;
};

std::optional<EventChoice> ChooseEvent(const GameOptions& options, std::string& error) {
  EventChoice choice;
  if (!options.location.empty()) {
    auto location = ParseLocation(options.location, error);
    if (!location) return std::nullopt;
    choice.location = *location;
  }
  std::string play = options.play;
  if (play.empty() && options.profileLaps) play = "race:" + std::to_string(kFirstLapLevel);
  if (play.empty()) return choice;
  const auto table = content::LoadLevelTable(engine::DataDir() / "levels");
  choice.play = ParsePlay(play, kRaceLevelCount, int(table.xtreme.size()), error);
  if (!choice.play) return std::nullopt;
  return choice;
}

}  // namespace

int RunGame(const GameOptions& options, const std::string& saveFile) {
  std::string error;
  std::optional<EventChoice> event;
  try {
    event = ChooseEvent(options, error);
  } catch (const content::ContentError& e) {
    std::cerr << "monster-truck: " << e.what() << "\n";
    return 1;
  }
  if (!event) return Refuse(error);
  if (options.render && !options.profileLaps) return Refuse("--render goes with --profile-laps");
#if MT_HAVE_DESKTOP
  const auto desktop = DesktopChoice(options, error);
  if (!desktop) return Refuse(error);
#endif

  engine::log::SetFile(engine::log::DefaultFile());
  std::unique_ptr<engine::SaveStore> store;
  try {
    store = engine::SaveStore::Open(saveFile);
  } catch (const std::exception& e) {
    std::cerr << "monster-truck: " << e.what() << "\n";
    return 1;
  }
  engine::EngineConfig config;
  config.memoryMbOverride = options.memoryMb;
  config.seed = options.seed;
  config.headless = options.headless || options.profileLaps.has_value();
  engine::Engine game(std::move(store), config);
  content::RegisterScenes(game);

  // A new game starts from the run-wide values of a fresh start, then takes the command line's.
  RunWideValues& run = RunWide();
  run.Reset();
  run.env = event->location;
  run.autopilot = options.autopilot || options.profileLaps.has_value();
  if (event->play) {
    WriteQuickPlayKeys(*event->play, game.store());
    const std::string phase = event->play->xtremePhase.empty() ? "" : " " + event->play->xtremePhase;
    engine::log::Info("quick play: ", event->play->mode, " ", event->play->level, phase, " at location ",
                      event->location);
    game.LoadScene(kSceneGameplay);
  } else {
    game.LoadScene(options.scene.value_or(kSceneSplash));
  }

  if (options.profileLaps) {
    ProfileOptions profile{.laps = *options.profileLaps, .play = *event->play, .location = event->location};
    if (options.render) {
#if MT_HAVE_DESKTOP
      return ProfileWithRendering(game, profile);
#else
      return NoDesktop("--render");
#endif
    }
    std::cout << RunProfileRace(game, profile) << std::endl;
    return 0;
  }
  if (config.headless) {
    engine::RunHeadless(game, {.seconds = options.seconds});
    return 0;
  }
#if MT_HAVE_DESKTOP
  return engine::desktop::RunDesktop(game, *desktop);
#else
  return NoDesktop("a window");
#endif
}

}  // namespace mt::app
