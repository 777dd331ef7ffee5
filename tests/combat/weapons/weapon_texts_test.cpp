// The weapons' own HUD lines in a combat event follow the saved language like the rest of the
// HUD: the line under the full lock-on gauge and the guided launcher's out-of-range alert, shaped
// in the right-to-left language, English for a language the game does not have.
#include <gtest/gtest.h>

#include "combat/PlayerManager.h"
#include "platform/core/GameObject.h"
#include "combat/weapons/WeaponButtons.h"
#include "content/common/Texts.h"
#include "platform/core/Paths.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "tests/gameplay/event_scene.h"

namespace mt {
namespace {

std::string Expected(const content::TextTable& texts, int language, const std::string& key) {
  const std::string& text = texts.Caption(language, key, "weapon_texts_test");
  return language == content::kRightToLeftLanguage ? engine::ShapeRightToLeft(text) : text;
}

TEST(WeaponTexts, TheLockOnLineAndTheRangeAlertFollowTheSavedLanguage) {
  const content::TextTable texts = content::TextTable::Load(engine::DataDir() / "texts");
  ASSERT_NE(texts.Caption(2, "hud.outOfMissileRange", "test"), texts.Caption(0, "hud.outOfMissileRange", "test"))
      << "two languages to tell apart";
  for (const int language : {0, 1, 2, 3, 4, 7}) {
    SCOPED_TRACE(language);
    test::EventScene event;
    event.store().SetInt(keys::kLanguage, language);
    for (const auto key : {keys::kAutoGun, keys::kGuidedLauncher}) event.store().SetInt(key, 1);
    event.store().SetInt(keys::kGuidedMissiles, 5);
    event.game.options.level = [](LevelData& l) { l.TotalEnemies = 1; };
    event.Start(keys::kModeCombat, 41);
    event.game.RunToGreen();
    const PlayerWeapons weapons = WeaponsOf(*event.gm().playermanager);
    ASSERT_TRUE(weapons.gun && weapons.launcher);
    EXPECT_EQ(weapons.gun->lockedText, Expected(texts, language, "hud.enemyLocked"));
    // The only enemy parked well beyond the guided range.
    const engine::Transform& player = event.gm().currentvehicle->transform();
    event.gm().Totalenemy.front()->transform().setPosition(player.position() + player.forward() * 80.0f);
    event.game.fx.RunFrames(2);  // the truck picks its target, then measures the distance
    ASSERT_TRUE(event.gm().guidedMissile_Button->Press());
    EXPECT_EQ(event.gm().alertText->text, Expected(texts, language, "hud.outOfMissileRange"));
  }
  EXPECT_EQ(texts.Caption(0, "hud.enemyLocked", "test"), GunScript::kLocked);
  EXPECT_EQ(texts.Caption(0, "hud.outOfMissileRange", "test"), Launcher::kOutOfRange);
}

}  // namespace
}  // namespace mt
