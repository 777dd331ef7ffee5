// The fixture's HUD: every widget the scene manager, the clocks and the sound manager name.
#include "audio/AudioManager.h"
#include "gameplay/GManger.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Texture.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"
#include "race/LapTimeManager.h"
#include "tests/support/GameplayBuilders.h"

namespace mt::test {
namespace {

// The texture is plain white, so the name, given to both the texture and the sprite, is what tells
// one of these sprites from another.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
  auto sprite = engine::Sprite::Of(engine::Texture::Solid(name, glm::vec4(1.0f)));
  sprite->name = name;
  return sprite;
}

// The samples are all zero, so the clip is silent and is known by its name alone.
std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(4410, 0);  // a tenth of a second
  return clip;
}

// Returns the new component, not the object it sits on, so callers can store its address straight
// into a typed field. `active` applies to the object; the component itself is left as AddComponent
// made it.
template <class Widget>
Widget& Make(engine::Scene& s, const std::string& name, engine::GameObject* parent, bool active = true) {
  return MakeObject(s, name, parent, active).AddComponent<Widget>();
}

// Has to run before the other HUD builders: it sets gm.Nospnl, under which BuildDrivingHud hangs
// the Nos button, and gm.PlayerUI, under which BuildResultScreen hangs playerUi_Value.
void BuildStartHud(engine::Scene& s, GManger& gm, engine::GameObject& ui) {
  gm.LoadingScreen = &MakeObject(s, "LoadingScreen", &ui, false);
  gm.loadingImage = &gm.LoadingScreen->AddComponent<engine::Image>();
  // Index 0 is the race picture and index 1 the combat one; the names keep them apart in a test.
  gm.loadingimg = {MakeSprite("loading race"), MakeSprite("loading combat")};
  gm.leveltype = &MakeText(s, "leveltype", gm.LoadingScreen.get());
  gm.leveltype->text = "Race";  // what the scene shows for a type the loading screen does not name
  gm.levelprice = &MakeText(s, "levelprice", gm.LoadingScreen.get());
  gm.setcontroller = &MakeObject(s, "setcontroller", &ui, false);
  gm.canvasBtn = &MakeObject(s, "canvasBtn", &ui, false);
  gm.go = &MakeObject(s, "go", &ui, false);
  gm.PlayerUI = &MakeObject(s, "PlayerUI", &ui, false);
  gm.playerName = &MakeText(s, "playerName", gm.PlayerUI.get());
  gm.checkpoint_pnl = &MakeObject(s, "checkpoint_pnl", &ui, false);
  gm.checkpoint = &MakeObject(s, "checkpoint", gm.checkpoint_pnl.get());
  // This text is inactive in its own right, as Laps is below, so activating the panel alone does
  // not show it; the text has to be activated as well.
  gm.checkpoints = &MakeText(s, "checkpoints", gm.checkpoint_pnl.get(), false);
  gm.Lappnl = &MakeObject(s, "Lappnl", &ui, false);
  gm.Laps = &MakeText(s, "Laps", gm.Lappnl.get(), false);
  gm.Nospnl = &MakeObject(s, "Nospnl", &ui, false);
  gm.carNos = &Make<engine::Slider>(s, "carNos", gm.Nospnl.get());
  gm.carNos->maxValue = 3.0f;
  gm.playerImg = &Make<engine::Image>(s, "playerImg", &ui);
  gm.plyImg = {MakeSprite("avatar 0"), MakeSprite("avatar 1"), MakeSprite("avatar 2")};
  gm.backviewcam = &Make<engine::Toggle>(s, "backviewcam", &ui, false);
  // Differs from backviewcam only by the capital V. That one is a Toggle inside the HUD, while
  // this is a plain object at the scene root, so hiding the HUD does not affect it.
  gm.backViewcam = &MakeObject(s, "backViewcam", nullptr, false);
}

// Needs gm.Nospnl from BuildStartHud. The pause menu is made early on because its images, toggles
// and sliders are all parented to it and stay hidden until it is activated.
void BuildDrivingHud(engine::Scene& s, GManger& gm, engine::GameObject& ui) {
  gm.canvas = &MakeObject(s, "canvas", &ui);
  gm.mobileButton = &gm.canvas->AddComponent<engine::MobileButtons>();
  gm.gameplyUI = &MakeObject(s, "gameplyUI", &ui);
  gm._PauseMenu = &MakeObject(s, "_PauseMenu", &ui, false);
  gm.Gears = &MakeObject(s, "Gears", &ui, false);
  gm.ReverseTxt = &MakeObject(s, "ReverseTxt", &ui);
  // The button's object is active but sits under Nospnl, which starts inactive, so it appears
  // together with that panel.
  gm.Nos = &Make<engine::Button>(s, "Nos", gm.Nospnl.get());
  gm.nosHand = &MakeObject(s, "nosHand", &ui, false);
  gm.Nostexttag = &MakeObject(s, "Nostexttag", &ui);
  gm.SpeedEffect = &MakeObject(s, "SpeedEffect", &ui, false);
  gm.nosEffect = &MakeObject(s, "nosEffect", &ui, false);
  gm.finishimg = &MakeObject(s, "finishimg", &ui, false);
  // Appends pausemenuImg0 to pausemenuImg13 in order, so an image's number in its name equals its
  // index in the list.
  for (int i = 0; i < 14; ++i)
    gm.pausemenuImg.push_back(&Make<engine::Image>(s, "pausemenuImg" + std::to_string(i), gm._PauseMenu.get()));
  gm.btnclickSprite = MakeSprite("button clicked");
  gm.btnOrignalSprite = MakeSprite("button");
  gm.soundbtn = &Make<engine::Toggle>(s, "soundbtn", gm._PauseMenu.get());
  gm.musicbtn = &Make<engine::Toggle>(s, "musicbtn", gm._PauseMenu.get());
  gm.soundsld = &Make<engine::Slider>(s, "soundsld", gm._PauseMenu.get());
  gm.musicsld = &Make<engine::Slider>(s, "musicsld", gm._PauseMenu.get());
  // The source gets no clip here; code that plays it has to supply one.
  gm.playermissileSound = &Make<engine::AudioSource>(s, "playermissileSound", &ui);
}

// Needs gm.PlayerUI from BuildStartHud. Most of the widgets hang under raceFinishscreen, which
// starts inactive, so even those created active stay out of sight until the screen is shown.
void BuildResultScreen(engine::Scene& s, GManger& gm, engine::GameObject& ui) {
  gm.playerUi_Value = &MakeText(s, "playerUi_Value", gm.PlayerUI.get());
  gm.raceFinishscreen = &MakeObject(s, "raceFinishscreen", &ui, false);
  engine::GameObject* screen = gm.raceFinishscreen.get();
  gm.finishRewards = &MakeObject(s, "finishRewards", screen, false);
  gm.FinishButtons = &MakeObject(s, "FinishButtons", screen, false);
  // Activating FinishButtons brings up this button at once, while SkipButton beside it has to be
  // activated separately.
  gm.nextRacebutton = &MakeObject(s, "nextRacebutton", gm.FinishButtons.get());
  gm.SkipButton = &MakeObject(s, "SkipButton", gm.FinishButtons.get(), false);
  gm._missionlose = &MakeObject(s, "_missionlose", screen, false);
  gm.playerPositionTxt = &MakeText(s, "playerPositionTxt", screen);
  gm.playernamefinal = &MakeText(s, "playernamefinal", screen);
  gm.missionEndDetails = &MakeText(s, "missionEndDetails", screen);
  // In GManger this is a list, here with the single text finalTime. It is not the MinuteBox of
  // LapTimeManager, which BuildClocks fills with a text of its own.
  gm.MinuteBox = {&MakeText(s, "finalTime", screen)};
  gm.MissionStatus = &MakeText(s, "MissionStatus", screen);
  // The shaper shares the object of the MissionStatus text and starts disabled, so a test can see
  // whether the right-to-left message turned it on.
  auto& shaper = gm.MissionStatus->gameObject().AddComponent<engine::RtlText>();
  shaper.setEnabled(false);
  // Both lists keep the same language order: English at 0, Arabic at 1, French at 2. One language
  // index therefore picks matching texts from either list, and only index 1 is right-to-left.
  gm.missionCompleteStatus = {"Mission complete", "أحسنت", "Mission accomplie"};
  gm.missionfailedStatus = {"Mission failed", "حاول مرة أخرى", "Mission échouée"};
  // Each star is inactive on its own, so the number of active ones shows how many were awarded.
  for (int i = 0; i < 3; ++i) gm.Racestar.push_back(&MakeObject(s, "Racestar" + std::to_string(i), screen, false));
  gm.cash = &MakeText(s, "cash", screen, false);
  gm.racePriceValue = &MakeText(s, "racePriceValue", gm.finishRewards.get());
  gm.skillPriceValue = &MakeText(s, "skillPriceValue", gm.finishRewards.get());
  gm.totallevelmoney = &MakeText(s, "totallevelmoney", gm.finishRewards.get());
  gm.trackText = &MakeText(s, "trackText", screen);
  gm.modetext = &MakeText(s, "modetext", screen);
  gm.itemsUnlocked = &MakeObject(s, "itemsUnlocked", screen);
  // From here on the panels hang directly under the HUD root, so they can be shown while
  // raceFinishscreen is still inactive.
  gm.rateUs = &MakeObject(s, "rateUs", &ui, false);
  gm.splashScreen = &MakeObject(s, "splashScreen", &ui, false);
  gm.Xtrememodeunlock = &MakeObject(s, "Xtrememodeunlock", &ui, false);
  gm.unLockTruck = &MakeObject(s, "unLockTruck", &ui, false);
  gm.unlock_2Racecar = &MakeObject(s, "unlock_2Racecar", &ui, false);
  gm.Finallapcheck = &MakeObject(s, "Finallapcheck", &ui, false);
  gm.enemydestroyedpannel = &MakeObject(s, "enemydestroyedpannel", &ui, false);
}

// The three digit boxes are children of gameTimer, so switching that one object hides or shows
// them together. rawtime and checkpointtime sit outside it and are not affected.
void BuildClocks(engine::Scene& s, LapTimeManager& clocks, engine::GameObject& ui) {
  clocks.gameTimer = &MakeObject(s, "gameTimer", &ui);
  clocks.MinuteBox = &MakeText(s, "MinuteBox", clocks.gameTimer.get());
  clocks.SecondBox = &MakeText(s, "SecondBox", clocks.gameTimer.get());
  clocks.MilliBox = &MakeText(s, "MilliBox", clocks.gameTimer.get());
  clocks.bestTime = &MakeText(s, "bestTime", &ui, false);
  clocks.bestTimeUi = &MakeText(s, "bestTimeUi", &ui, false);
  clocks.rawtime = &MakeText(s, "rawtime", &ui);
  clocks.checkpointtime = &MakeText(s, "checkpointtime", &ui);
}

// The sources are parented to the AudioManager's own object instead of the HUD, so the manager
// must already be attached to an object. None of them has a clip yet; the clips are only listed,
// with valid indexes 0 to 6 for Music_gameply and 0 to 4 for Aclip.
void BuildSound(engine::Scene& s, AudioManager& audio) {
  engine::GameObject& owner = audio.gameObject();
  audio.audioplay = &Make<engine::AudioSource>(s, "audioplay", &owner);
  audio.audioeff = &Make<engine::AudioSource>(s, "audioeff", &owner);
  audio.BG_mainmenu = &Make<engine::AudioSource>(s, "BG_mainmenu", &owner);
  for (int i = 0; i < 7; ++i) audio.Music_gameply.push_back(MakeClip("Music_gameply" + std::to_string(i)));
  for (int i = 0; i < 5; ++i) audio.Aclip.push_back(MakeClip("Aclip" + std::to_string(i)));
}

}  // namespace

// BuildStartHud comes first because the next two builders use panels it stored in gm. The clocks
// and the sound read nothing from gm. Several lists are filled by push_back, so a second call on
// the same managers would add duplicates.
void BuildHud(engine::Scene& s, GManger& gm, LapTimeManager& clocks, AudioManager& audio) {
  engine::GameObject& ui = MakeObject(s, "HUD", nullptr);
  BuildStartHud(s, gm, ui);
  BuildDrivingHud(s, gm, ui);
  BuildResultScreen(s, gm, ui);
  BuildClocks(s, clocks, ui);
  BuildSound(s, audio);
}

}  // namespace mt::test
