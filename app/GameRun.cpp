#include "app/GameRun.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/ExitStatus.h"
#include "app/Pilot.h"
#include "app/PilotRunner.h"
#include "app/ProfileRace.h"
#include "app/QuickPlay.h"
#include "app/SaveNotice.h"
#include "content/common/ContentError.h"
#include "content/levels/LevelFiles.h"
#include "content/scenes/SceneTable.h"
#include "content/stunt/StuntCourseFiles.h"
#include "gameplay/LevelGroups.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/services/ScreenSettings.h"
#include "platform/store/SaveStore.h"
#include "startup/DeviceTier.h"
#include "startup/RunWide.h"
#include "startup/SceneIndex.h"

#if MT_HAVE_DESKTOP
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/desktop/RunDesktop.h"
#include "platform/desktop/settings/DesktopSettings.h"
#endif

namespace mt::app {
namespace {

/// Race levels a quick play may start: the sprint, lap and checkpoint groups (0..35); the combat
/// group follows them in the same list.
constexpr int kRaceLevelCount = 36;
/// The first lap race: what the profile race plays unless told otherwise.
constexpr int kFirstLapLevel = 19;
/// No scene to fall back to: a scene that fails to build on bad data ends the run.
constexpr int kNoFallbackScene = -1;

int Refuse(const std::string& reason) {
  std::cerr << "monster-truck: " << reason << "\n";
  return kExitBadArguments;
}

/// The screenshot is written at the end of a windowed run: a path it could never be written to
/// is refused before the run starts, and no folder is made for it.
bool ScreenshotPossible(const GameOptions& o, std::string& error) {
  if (o.screenshot.empty()) return true;
  if (o.headless || o.profileLaps) {
    error = "--screenshot needs a window; it does not go with --headless or --profile-laps";
    return false;
  }
  const std::filesystem::path file = o.screenshot;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) error = "--screenshot: there is no folder " + folder.string();
  else if (access(folder.c_str(), W_OK) != 0) error = "--screenshot: cannot write into " + folder.string();
  else if (std::filesystem::is_directory(file, ignored)) error = "--screenshot: " + file.string() + " is a folder";
  return error.empty();
}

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
std::optional<ProfileReport> ProfileWithRendering(engine::Engine& game, ProfileOptions profile,
                                                  const std::string& quality) {
  std::string error;
  auto renderer = engine::desktop::OffscreenRenderer::Create(1280, 720, error);
  if (!renderer) {
    std::cerr << "monster-truck: cannot render: " << error << "\n";
    return std::nullopt;
  }
  profile.renderer = renderer.get();
  // The command line has checked the name already.
  if (const auto chosen = engine::desktop::QualityNamed(quality)) {
    engine::ScreenSettings settings = game.screen().settings();
    settings.quality = *chosen;
    game.screen().Set(settings);
  }
  ProfileReport report = RunProfileRace(game, profile);
  auto json = nlohmann::json::parse(report.json);
  const auto stats = renderer->stats();
  json["fps"] = stats.framesPerSecond;
  json["frame_ms_median"] = stats.medianFrameMs;
  json["render_ms_median"] = stats.medianRenderMs;  // of that, the drawing
  report.json = json.dump();
  return report;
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
  if (play.starts_with("stunt:")) {
    choice.play = ParseStuntPlay(play, int(content::LoadStuntCourses(engine::DataDir() / "stunt").size()), error);
    return choice.play ? std::optional(choice) : std::nullopt;
  }
  const auto table = content::LoadLevelTable(engine::DataDir() / "levels");
  const LevelGroupRule& combat = *RuleOf(LevelGroup::Combat);
  choice.play = ParsePlay(play, {kRaceLevelCount, combat.first, combat.last, int(table.xtreme.size())}, error);
  if (!choice.play) return std::nullopt;
  return choice;
}

/// How a run that played to its end went: a scene that could not be built from the data, or
/// progress that could not be saved, makes it fail.
int StatusAfterTheRun(engine::Engine& game) {
  if (!game.sceneBuildError().empty()) return kExitFailed;
  if (game.store().problem()) return kExitNotSaved;
  return kExitOk;
}

int RunProfile(engine::Engine& game, const GameOptions& options, const EventChoice& event) {
  ProfileOptions profile{.laps = *options.profileLaps, .play = *event.play, .location = event.location};
  std::optional<ProfileReport> report;
  if (options.render) {
#if MT_HAVE_DESKTOP
    report = ProfileWithRendering(game, profile, options.quality);
    if (!report) return kExitNoDisplay;
#else
    return NoDesktop("--render");
#endif
  } else {
    report = RunProfileRace(game, profile);
  }
  if (!game.sceneBuildError().empty()) return kExitFailed;  // no race to report on
  std::cout << report->json << std::endl;
  if (!report->finished) {
    std::cerr << "monster-truck: the profile race did not finish\n";
    return kExitFailed;
  }
  return StatusAfterTheRun(game);
}

void StartScene(engine::Engine& game, const GameOptions& options, const EventChoice& event) {
  // A new game starts from the run-wide values of a fresh start, then takes the command line's.
  RunWideValues& run = RunWide();
  run.Reset();
  run.env = event.location;
  run.autopilot = options.autopilot || options.profileLaps.has_value();
  if (event.play) {
    // Quick play skips the splash scene and the menu, but not their measure of the device: it
    // draws at the quality level a player who came through the menu would see.
    RecordDeviceTier(game);
    game.setQualityLevel(QualityLevelForMemory(game.systemMemoryMb()));
    WriteQuickPlayKeys(*event.play, game.store());
    const std::string phase = event.play->xtremePhase.empty() ? "" : " " + event.play->xtremePhase;
    engine::log::Info("quick play: ", event.play->mode, " ", event.play->level, phase, " at location ",
                      event.location, ", quality level ", game.qualityLevel());
    game.LoadScene(QuickPlayScene(*event.play));
  } else {
    game.LoadScene(options.scene.value_or(kSceneSplash));
  }
}

/// The script of --pilot, when there is one: read and checked before anything else, since a
/// malformed script must be refused before the game starts.
std::optional<std::vector<PilotStep>> PilotSteps(const GameOptions& options, int& refused) {
  refused = kExitOk;
  if (options.pilot.empty()) return std::nullopt;
  if (options.profileLaps) {
    refused = Refuse("--pilot does not go with --profile-laps");
    return std::nullopt;
  }
  std::string error;
  auto steps = LoadPilotScript(options.pilot, options.headless, error);
  if (!steps) {
    std::cerr << error << "\n";
    refused = kExitBadArguments;
  }
  return steps;
}

/// The run without a window to its end, with the pilot after every frame when there is one.
int PlayHeadless(engine::Engine& game, const GameOptions& options, PilotRunner* pilot) {
  engine::HeadlessOptions headless{.seconds = options.seconds};
  if (pilot) headless.afterFrame = [pilot](engine::Engine& e) { pilot->AfterFrame(e); };
  engine::RunHeadless(game, headless);
  return StatusAfterTheRun(game);
}

#if MT_HAVE_DESKTOP
/// The run in a window to its end, with the pilot after every frame (before it is shown).
int PlayDesktop(engine::Engine& game, const engine::desktop::DesktopOptions& desktop, PilotRunner* pilot) {
  TellThePlayerWhenSavingStops(game);
  engine::desktop::AfterFrame afterFrame;
  if (pilot)
    afterFrame = [pilot](engine::Engine& e, const engine::desktop::FrameWriter& writer) { pilot->AfterFrame(e, writer); };
  const int status = engine::desktop::RunDesktop(game, desktop, afterFrame);
  return status != kExitOk ? status : StatusAfterTheRun(game);
}
#endif

}  // namespace

int RunGame(const GameOptions& options, const std::string& saveFile) {
  int refused = kExitOk;
  const auto pilotSteps = PilotSteps(options, refused);
  if (refused != kExitOk) return refused;
  std::string error;
  std::optional<EventChoice> event;
  try {
    event = ChooseEvent(options, error);
  } catch (const content::ContentError& e) {
    std::cerr << "monster-truck: " << e.what() << "\n";
    return kExitFailed;
  }
  if (!event) return Refuse(error);
  if (options.render && !options.profileLaps) return Refuse("--render goes with --profile-laps");
  if (!options.quality.empty() && !options.render) return Refuse("--quality goes with --render");
  if (!ScreenshotPossible(options, error)) return Refuse(error);
#if MT_HAVE_DESKTOP
  const auto desktop = DesktopChoice(options, error);
  if (!desktop) return Refuse(error);
#endif

  engine::log::SetFile(engine::log::DefaultFile());
  std::unique_ptr<engine::SaveStore> store;
  try {
    store = engine::SaveStore::Open(saveFile);
  } catch (const engine::StoreError& e) {
    std::cerr << "monster-truck: " << e.what() << "\n";
    return kExitFailed;
  }
  engine::EngineConfig config;
  config.memoryMbOverride = options.memoryMb;
  config.seed = options.seed;
  // A profile race drawn offscreen (--render) draws the whole look, so it is not headless.
  config.headless = options.headless || (options.profileLaps.has_value() && !options.render);
  engine::Engine game(std::move(store), config);
  content::RegisterScenes(game);
  game.setFallbackScene(kNoFallbackScene);
  if (options.scene && !game.HasScene(*options.scene)) {
    return Refuse("--scene " + std::to_string(*options.scene) + ": this game has no such scene yet");
  }
  if (pilotSteps && !PilotScenesExist(*pilotSteps, game, error)) {
    std::cerr << error << "\n";
    return kExitBadArguments;
  }
  StartScene(game, options, *event);

  if (options.profileLaps) return RunProfile(game, options, *event);
  std::optional<PilotRunner> pilot;
  if (pilotSteps) pilot.emplace(*pilotSteps);
  PilotRunner* const steps = pilot ? &*pilot : nullptr;
#if MT_HAVE_DESKTOP
  const int status = config.headless ? PlayHeadless(game, options, steps) : PlayDesktop(game, *desktop, steps);
#else
  if (!config.headless) return NoDesktop("a window");
  const int status = PlayHeadless(game, options, steps);
#endif
  return pilot ? PilotStatus(*pilot, status) : status;
}

}  // namespace mt::app
