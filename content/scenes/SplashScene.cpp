/*
 * Builds the opening scene in two layers: a lit turntable of race trucks in front of one camera,
 * and a card with the title and loading text. The trucks are children of a single stand, so
 * turning the stand turns them, and the picker component on that stand receives a reference to
 * each. The splash component is added last, once everything else exists.
 */
#include "content/scenes/SplashScene.h"

#include "content/common/BasicObjects.h"
#include "content/scenes/GameplayTrucks.h"
#include "content/trucks/TruckMaterials.h"
#include "content/trucks/TruckModel.h"
#include "content/trucks/TruckStyle.h"
#include "menu/MainViewCar.h"
#include "menu/Rotate.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/ui/Widgets.h"
#include "startup/SplashScene.h"

namespace mt::content {
namespace {

/// Behind the title, one of the four race trucks, drawn afresh at every start, turns slowly
/// under a warm key light: the first thing a player sees is a truck, not an empty card.
void Showcase(engine::Scene& scene) {
  engine::GameObject& key = scene.CreateObject("Directional Light");
  key.transform().setEulerAngles({40.0f, -35.0f, 0.0f});
  key.AddComponent<engine::Light>().intensity = 1.2f;
  scene.renderSettings().ambientLight = {0.40f, 0.42f, 0.50f};

  engine::GameObject& camera = MakeCamera(scene, "Main Camera");
  camera.transform().setPosition({0.0f, 2.9f, -8.6f});
  // Aiming follows placing, because the direction depends on where the camera stands: 1.7 down
  // over 8.6 forward, a tilt of about 11 degrees.
  camera.transform().LookAt({0.0f, 1.2f, 0.0f});
  auto& view = *camera.GetComponent<engine::Camera>();
  view.clearToSky = false;
  view.clearColor = {0.08f, 0.09f, 0.12f, 1.0f};

  engine::GameObject& stand = scene.CreateObject("Showcase");
  auto& turn = stand.AddComponent<Rotate>();
  turn.rotate = true;
  turn.rotationAxis = Rotate::Axis::y;
  turn.RotationSpeed = 25.0f;
  auto& pick = stand.AddComponent<MainViewCar>();
  // Pointers to the four named fields let the loop fill them by index.
  engine::Ref<engine::GameObject>* slots[] = {&pick.car1, &pick.car2, &pick.car3, &pick.car4};
  const auto& styles = RaceTruckStyles();
  // Both limits matter: a fifth style would run past the slots, and with only three styles car4 is
  // left unset.
  for (std::size_t t = 0; t < styles.size() && t < 4; ++t) {
    engine::GameObject& truck = scene.CreateObject("Showcase_" + styles[t].file, &stand.transform());
    // The style's file name selects the tuning and also names the truck object.
    const engine::TruckTuning tuning = LoadTruckTuning(engine::DataDir() / "vehicles", styles[t].file);
    BuildTruckModel(scene, truck, styles[t], SharedTruckMaterials(styles[t]), tuning);
    *slots[t] = &truck;
  }
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
  Showcase(scene);
  engine::GameObject& card = MakeUiPanel(scene, "SplashCard", nullptr, {0.5f, 0.5f}, {0, 0}, engine::kReferenceCanvas,
                                         glm::vec4(0.0f));
  MakeUiText(scene, "Title", &card.transform(), {0.5f, 0.85f}, {900, 120}, "MONSTER TRUCK", 96.0f);
  MakeUiText(scene, "Subtitle", &card.transform(), {0.5f, 0.1f}, {900, 60}, "Loading...", 32.0f);
  // This component comes from startup/SplashScene.h; the content header of the same name declares
  // only the builder.
  scene.CreateObject("SplashScene").AddComponent<SplashScene>();
}

}  // namespace mt::content
