// The settings and profile panels: the sound state at start, the effects switch, the player's
// name (counted in characters, any script, no control characters), the language reaching a
// reopened panel, the camera shake switch, the links, the hooks, and the garage camera moves.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputState.h"
#include "platform/services/AddressBook.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"

namespace {

using mt::test::MenuScene;
namespace keys = mt::keys;

// The reference points into the live Text component, so its content follows later changes. A test
// that needs the old label after a switch has to copy it, as the language test does with `before`.
const std::string& TextOf(MenuScene& m, const std::string& widget) { return m.Widget(widget).GetComponent<engine::Text>()->text; }

TEST(MenuSettings, AFreshStorePlaysMusicWithEffectsOnAtFullVolumeAndMarksTheWheel) {
  MenuScene m;
  m.Open();
  mt::AudioManager& audio = *m.menu->AManager;
  EXPECT_TRUE(audio.BG_mainmenu->isPlaying());
  EXPECT_TRUE(audio.soundcheck);
  EXPECT_TRUE(m.menu->soundbtn->isOn());
  EXPECT_TRUE(m.menu->MusicBtn->isOn());
  EXPECT_FLOAT_EQ(audio.BG_mainmenu->volume(), 1.0f);
  EXPECT_FLOAT_EQ(audio.audioplay->volume(), 1.0f);
  EXPECT_FLOAT_EQ(m.menu->soundSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(m.menu->MusicSlider->value(), 1.0f);
  // Entries 4 to 6 of graphicBtnImg are the control choices. With no control saved, entry 5
  // carries the clicked sprite and its two neighbours the original one, so exactly one of the
  // three looks chosen.
  for (std::size_t k = 4; k <= 6; ++k)
    EXPECT_EQ(m.menu->graphicBtnImg[k]->sprite, k == 5 ? m.menu->btnclickimg : m.menu->btnorignalImg) << "entry " << k;
}

TEST(MenuSettings, EffectsOffSilenceTheClicksButNotTheTyreChange) {
  MenuScene m;
  m.Open();
  mt::AudioManager& audio = *m.menu->AManager;
  // TakeStarted hands over the sounds started so far and forgets them. This call throws away
  // whatever opening the menu may have played, so the later counts cover just the steps of this
  // test.
  audio.audioplay->TakeStarted();
  m.menu->soundbtn->SetOn(false);
  // The saved number runs opposite to the switch: 1 stands for effects off and 0 for effects on.
  // Line up any new reader of this key with that.
  EXPECT_EQ(m.store().GetInt(keys::kSoundOn), 1);
  EXPECT_FALSE(m.Shown("soundSlider"));
  m.menu->ButtonclickSound();
  m.menu->Smallclip_Sound();
  EXPECT_TRUE(audio.audioplay->TakeStarted().empty()) << "a click sounded with the effects off";
  // The switch leaves the source itself alone: the tyre change the garage plays still sounds.
  EXPECT_FLOAT_EQ(audio.audioplay->volume(), 1.0f);
  EXPECT_FALSE(audio.audioplay->mute);
  // Played straight on the source, past the menu's click methods that look at the switch. This is
  // the path that must stay audible, which is why the switch may neither mute the source nor lower
  // its volume.
  audio.audioplay->PlayOneShot(audio.Aclip[mt::AudioManager::kTyreChangeClip]);
  EXPECT_EQ(audio.audioplay->TakeStarted().size(), 1u);
  m.menu->soundbtn->SetOn(true);  // back on: the short click says so
  EXPECT_EQ(m.store().GetInt(keys::kSoundOn), 0);
  EXPECT_EQ(audio.audioplay->TakeStarted().size(), 1u);
}

// One typed name and the verdict expected for it. `what` becomes the test's name suffix, so it has
// to be unique and made of letters, digits or underscores.
struct NameCase {
  const char* what;
  std::string typed;
  bool saved;
};

class MenuName : public ::testing::TestWithParam<NameCase> {};

TEST_P(MenuName, EightCharactersOfAnyScriptAreSavedNineOrAControlCharacterAreRefused) {
  const NameCase& c = GetParam();
  MenuScene m;
  // A name saved beforehand makes a refusal visible: had the refused text been written, "Before"
  // would be gone.
  m.store().SetString(keys::kPlayerName, "Before");
  m.Open();
  ASSERT_TRUE(m.Press("ProfileOpen"));
  m.menu->namePlayer->SetText(c.typed);
  ASSERT_TRUE(m.Press("NameSave"));
  EXPECT_EQ(m.store().GetString(keys::kPlayerName), c.saved ? c.typed : "Before");
  EXPECT_EQ(m.Shown("playernameError"), !c.saved);
  // The marker that a name was set follows the verdict, so a refused attempt does not count as
  // having chosen a name.
  EXPECT_EQ(m.store().HasKey(keys::kPlayerSetName), c.saved);
  // An accepted name closes the profile panel. A refused one leaves it open with the error
  // showing, so the player can correct the text or skip.
  EXPECT_EQ(m.Shown("playerProfile"), !c.saved);
  if (c.saved) {
    EXPECT_EQ(TextOf(m, "playernameui"), c.typed);
    return;
  }
  // Skipping a refused name empties the field and takes the error away.
  ASSERT_TRUE(m.Press("NameSkip"));
  EXPECT_FALSE(m.Shown("playernameError"));
  EXPECT_EQ(m.menu->namePlayer->text(), "");
  EXPECT_EQ(m.store().GetString(keys::kPlayerName), "Before");
}

// The limit counts characters, not bytes: the eight Arabic letters take sixteen bytes in UTF-8 and
// still pass, while "Player012" is refused at nine bytes. The control cases are short enough, so
// their refusal comes from the character alone. Their literals are split before the "c" because a
// hex escape would otherwise swallow it as another digit; the bytes C2 85 are the single control
// character U+0085.
INSTANTIATE_TEST_SUITE_P(
    Names, MenuName,
    ::testing::Values(NameCase{"latin8", "Player01", true}, NameCase{"latin9", "Player012", false},
                      NameCase{"arabic8", "عبدالرحم", true}, NameCase{"arabic9", "عبدالرحمن", false},
                      NameCase{"accented8", "Åsa-Lënå", true}, NameCase{"empty", "", true},
                      NameCase{"bell", "ab\x07" "c", false}, NameCase{"c1", "ab\xC2\x85" "c", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(MenuSettings, SkippingAFittingNameKeepsWhatWasTyped) {
  MenuScene m;
  m.Open();
  // Three characters fit the limit, so skipping has no error to clear away and leaves the field as
  // it is. Compare the refused names above, where the same skip empties it.
  m.menu->namePlayer->SetText("Rex");
  m.menu->playerNameSkip();
  EXPECT_EQ(m.menu->namePlayer->text(), "Rex");
}

TEST(MenuSettings, TheChosenPictureIsSavedAndShownInTheTopBarAndTheFrame) {
  MenuScene m;
  m.Open();
  ASSERT_TRUE(m.Press("ProfileOpen"));
  ASSERT_TRUE(m.Press("PictureBtn[3]"));
  EXPECT_EQ(m.store().GetInt(keys::kPlayerImg), 3);
  EXPECT_EQ(m.menu->Player_Img->sprite, m.menu->PlayerImg[3]);
  EXPECT_EQ(m.menu->FrameImg->sprite, m.menu->PlayerImg[3]);
  // The right sprite on a transparent image would still show nothing, so the frame's alpha is
  // checked as well.
  EXPECT_FLOAT_EQ(m.menu->FrameImg->color.a, 1.0f);
  m.menu->SetplyIMG(99);  // no such picture: nothing changes
  EXPECT_EQ(m.store().GetInt(keys::kPlayerImg), 3);
}

// The language reaches a panel's labels when it opens again; the right-to-left one is shaped.
class MenuLanguage : public ::testing::TestWithParam<int> {};

TEST_P(MenuLanguage, AReopenedPanelShowsTheChosenLanguage) {
  const int language = GetParam();
  MenuScene m;
  m.Open();
  ASSERT_TRUE(m.Press("SettingsOpen"));
  const std::string before = TextOf(m, "SettingsTitle");
  // The test does not close and reopen the settings panel itself: by the time this press returns,
  // the title is already in the new language.
  ASSERT_TRUE(m.Press("languageBtnImg[" + std::to_string(language) + "]"));
  EXPECT_EQ(m.store().GetInt(keys::kLanguage), language);
  const std::vector<std::string> titles = {"SETTINGS", "الإعدادات", "PARAMÈTRES"};
  engine::Text& title = *m.Widget("SettingsTitle").GetComponent<engine::Text>();
  const bool rightToLeft = language == 1;
  // The Text component holds the shaped form of the Arabic, not the string as written, so the
  // expected value has to go through the same shaper. The other two languages are compared as they
  // stand.
  EXPECT_EQ(title.text, rightToLeft ? engine::ShapeRightToLeft(titles[1]) : titles[std::size_t(language)]);
  EXPECT_EQ(title.rightToLeft, rightToLeft);
  // The shaping component stays on the widget for every language and is merely switched off when
  // the text runs left to right.
  EXPECT_EQ(m.Widget("SettingsTitle").GetComponent<engine::RtlText>()->enabled(), rightToLeft);
  EXPECT_EQ(m.menu->languageBtnImg[std::size_t(language)]->sprite, m.menu->btnclickimg);
  // A panel that stayed shut takes the language when it opens.
  ASSERT_TRUE(m.Press("ProfileOpen"));
  const std::vector<std::string> profile = {"PROFILE", "الملف الشخصي", "PROFIL"};
  EXPECT_EQ(TextOf(m, "ProfileTitle"), rightToLeft ? engine::ShapeRightToLeft(profile[1]) : profile[std::size_t(language)]);
  // Confirms that a store without a saved language starts on entry 0, so the titles for languages
  // 1 and 2 really are a change.
  EXPECT_EQ(before, "SETTINGS");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLanguage, ::testing::Values(0, 1, 2));

TEST(MenuSettings, ControlButtonsSaveTheControlAndMarkOnlyThemselves) {
  MenuScene m;
  m.Open();
  ASSERT_TRUE(m.Press("SettingsOpen"));
  ASSERT_TRUE(m.Press("graphicBtnImg[4]"));
  // The saved number is not the entry's index: entry 4 stores 1.
  EXPECT_EQ(m.store().GetInt(keys::kController), 1);
  for (std::size_t k = 4; k <= 6; ++k)
    EXPECT_EQ(m.menu->graphicBtnImg[k]->sprite, k == 4 ? m.menu->btnclickimg : m.menu->btnorignalImg) << "entry " << k;
}

// The camera shake switch: on unless saved off, the saved state shown again each time the
// panel opens, and every click saved at once.
TEST(MenuSettings, TheCameraShakeSwitchShowsTheSavedStateAndSavesEachClick) {
  // `saved` is what the store holds before the menu opens, with nullopt for no key at all, and
  // `shown` is the switch position expected from it.
  struct Case {
    std::optional<int> saved;
    bool shown;
  };
  // The key records that the shake is off, so exactly 1 switches it off. An unexpected value such
  // as 7 counts as on, the same as 0 or a missing key.
  for (const Case& c : {Case{std::nullopt, true}, Case{0, true}, Case{1, false}, Case{7, true}}) {
    SCOPED_TRACE(c.saved ? std::to_string(*c.saved) : "never saved");
    MenuScene m;
    if (c.saved) m.store().SetInt(keys::kCameraShakeOff, *c.saved);
    m.Open();
    ASSERT_TRUE(m.Press("SettingsOpen"));
    ASSERT_TRUE(m.Press("TabDisplay"));
    ASSERT_TRUE(m.Shown("cameraShakeToggle"));
    engine::Toggle& shake = *m.menu->cameraShakeToggle;
    EXPECT_EQ(shake.isOn(), c.shown);
    shake.SetOn(!shake.isOn());
    // After the flip the save is the reverse of what was shown. Case 7 starts on, flips to off and
    // saves 1; case 1 starts off, flips to on and saves 0.
    EXPECT_EQ(m.store().GetInt(keys::kCameraShakeOff), c.shown ? 1 : 0);
  }
  // Saved elsewhere while the menu runs: the panel shows it when it opens again.
  MenuScene m;
  m.Open();
  ASSERT_TRUE(m.Press("SettingsOpen"));
  ASSERT_TRUE(m.Press("SettingsClose"));
  // Written while the panel is closed and without touching the toggle, so the opening that follows
  // is what has to read the store again.
  m.store().SetInt(keys::kCameraShakeOff, 1);
  ASSERT_TRUE(m.Press("SettingsOpen"));
  EXPECT_FALSE(m.menu->cameraShakeToggle->isOn());
}

TEST(MenuSettings, LinksWithNoAddressOpenNothingAndRatingIsRemembered) {
  MenuScene m;
  m.Open();
  engine::AddressBook& book = m.fx.engine().addresses();
  book.Set("store_page", "");
  book.Set("social_page", "");
  book.Set("privacy_policy", "javascript:alert(1)");
  ASSERT_TRUE(m.Press("SettingsOpen"));
  ASSERT_TRUE(m.Press("RateButton"));
  ASSERT_TRUE(m.Press("SocialButton"));
  ASSERT_TRUE(m.Press("PrivacyButton"));
  // The privacy button itself just brings up a panel. The address is tried from that panel's own
  // button, which closes the panel even though no page opens.
  EXPECT_TRUE(m.Shown("PrivacyPolicy"));
  ASSERT_TRUE(m.Press("PrivacyOpen"));
  EXPECT_FALSE(m.Shown("PrivacyPolicy"));
  EXPECT_EQ(book.openedCount(), 0);
  // The rating is remembered from the press alone and does not wait for a page to have opened.
  EXPECT_EQ(m.store().GetInt(keys::kRated), 1);
}

TEST(MenuSettings, HooksPassTheEventNameAndAskForTheReward) {
  MenuScene m;
  m.Open();
  ASSERT_TRUE(m.Press("SettingsOpen"));
  const auto& sent = m.fx.scene().System<engine::Analytics>().recent();
  ASSERT_FALSE(sent.empty());
  // The event has to be the latest one sent, so another event sent after it during the same
  // opening would break this check.
  EXPECT_EQ(sent.back(), "settings_opened");
  m.menu->RewardCoins(250);
  // RewardCoins hands the amount to the advertising component and sets kRewardAdCall, which
  // records that a reward was asked for.
  EXPECT_EQ(m.fx.scene().FindObjectOfType<engine::Advertising>()->rewardAmount(), 250);
  EXPECT_EQ(m.store().GetInt(keys::kRewardAdCall), 1);
}

TEST(MenuSettings, QuitEndsTheGame) {
  MenuScene m;
  m.Open();
  ASSERT_TRUE(m.Press("SettingsOpen"));
  ASSERT_TRUE(m.Press("QuitAppButton"));
  // The engine records the request in a flag, which lets the test read the result after the button
  // has done its work.
  EXPECT_TRUE(m.fx.engine().quitRequested());
}

}  // namespace
