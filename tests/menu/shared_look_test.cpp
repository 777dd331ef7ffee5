// The look the garage puts on a truck is the look the event shows: both scenes' models wear the
// truck's shared materials, and the event never reads the paint, decal or tyre choices itself.
#include <gtest/gtest.h>

#include "content/trucks/TruckLooks.h"
#include "content/trucks/TruckStyle.h"
#include "platform/scene/Renderers.h"
#include "race/PlayerRace_Manager.h"
#include "startup/SaveKeys.h"
#include "tests/menu/menu_scene.h"
#include "tests/support/GameplayFixture.h"

namespace {

namespace keys = mt::keys;

/// Every material the renderers of `object` and its children draw with.
void MaterialsUnder(engine::GameObject& object, std::vector<std::shared_ptr<engine::Material>>& out) {
  if (auto* renderer = object.GetComponent<engine::MeshRenderer>())
    for (const auto& material : renderer->materials) out.push_back(material);
  for (engine::Transform* child : object.transform().children()) MaterialsUnder(child->gameObject(), out);
}

bool Wears(engine::GameObject& truck, const std::shared_ptr<engine::Material>& material) {
  std::vector<std::shared_ptr<engine::Material>> all;
  MaterialsUnder(truck, all);
  return std::find(all.begin(), all.end(), material) != all.end();
}

TEST(SharedTruckLook, TheEventTruckWearsTheLookTheGaragePutOnItsMaterials) {
  mt::test::MenuScene m;
  m.Open();
  m.store().SetInt(keys::kSelectedRaceCar, 1);
  m.store().SetInt(keys::RaceLastColor(1), 3);
  m.store().SetInt(keys::RaceLastDecal(1), 2);
  m.store().SetInt(keys::RaceLastTyre(1), 5);
  m.Open();
  const mt::PlayerPro garage = m.menu->playerDetails[1];
  const glm::vec4 paint = m.menu->bodypaint[3];
  ASSERT_EQ(garage.Truck->color(), paint);

  // The event's own store holds other choices: it must not read them.
  mt::test::GameplayFixture g;
  g.fx.store().SetString(keys::kRace, keys::kModeRace);
  g.fx.store().SetInt(keys::kCurrentLevel, 2);
  g.fx.store().SetInt(keys::kSelectedRaceCar, 1);
  g.fx.store().SetInt(keys::RaceLastColor(1), 6);
  g.fx.store().SetInt(keys::RaceLastDecal(1), 0);
  g.fx.store().SetInt(keys::RaceLastTyre(1), 1);
  g.Build();
  engine::GameObject& truck = g.player()->gameObject();
  EXPECT_TRUE(Wears(truck, garage.Truck));
  EXPECT_TRUE(Wears(truck, garage.TruckstickerMat));
  EXPECT_TRUE(Wears(truck, garage.tyre));
  EXPECT_EQ(garage.Truck->color(), paint);
  EXPECT_EQ(garage.TruckstickerMat->mainTexture(), garage.truckstickers[2]);
  EXPECT_EQ(garage.tyre->mainTexture(), mt::content::TyreTextures()[5]);
  EXPECT_EQ(g.tireMaterial(), garage.tyre);
}

TEST(SharedTruckLook, AFreshRunPutsEveryTruckBackInItsOwnStyle) {
  const auto& style = mt::content::RaceTruckStyles()[2];
  const auto& mats = mt::content::SharedTruckMaterials(style);
  mats.body->setColor({0, 0, 0, 1});
  mats.decal->setColor({0, 0, 0, 1});
  mats.tyre->setMainTexture(mt::content::TyreTextures()[3]);
  mt::content::ResetTruckMaterials();
  EXPECT_EQ(mats.body->color(), style.body);
  EXPECT_EQ(mats.decal->color(), style.decalColour);
  EXPECT_EQ(mats.tyre->mainTexture(), mt::content::TyreTextures()[0]);
}

}  // namespace
