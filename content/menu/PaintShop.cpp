/*
 * Dresses the garage's paint widgets, found by name, with palette colours, decals and picker
 * gradients, and copies the prices into the menu manager. BuildPaintShop runs the helpers in a
 * fixed order: the paint sample comes before the picker, which takes the sample's renderer from
 * menu.colorindicator. The menu's playerDetails should be filled first, because the sample wears
 * the first entry's material.
 */
#include "content/menu/PaintShop.h"

#include "content/common/ContentError.h"
#include "content/menu/ShopWidgets.h"
#include "content/common/MeshBatch.h"
#include "content/common/Paint.h"
#include "content/trucks/TruckLooks.h"
#include "menu/MainMenuManager.h"
#include "platform/core/Scene.h"
#include "platform/scene/Renderers.h"
#include "platform/ui/ColourPicker.h"

namespace mt::content {
namespace {

constexpr int kPaletteSwatches = 9;
constexpr int kDecalButtons = 5;

// Only u reaches shade, so the picture varies in one direction. shade is a plain function pointer,
// so the lambdas passed here cannot capture anything.
std::shared_ptr<engine::Sprite> Gradient(const char* name, glm::vec4 (*shade)(float u)) {
  return engine::Sprite::Of(paint::Painted(name, 128, 8, [shade](float u, float) { return shade(u); }));
}

/// The swatches show the palette; swatch 0 is repainted with the shown truck's own colour.
void Swatches(const HudFile& garage, const std::string& first, const std::string& prefix,
              const std::vector<glm::vec4>& palette) {
  // Checked before the loop so that palette[8] exists and no swatch is coloured when the palette
  // is short; colours after the ninth are ignored.
  if (palette.size() < std::size_t(kPaletteSwatches))
    throw ContentError(garage.file, "the palette has fewer colours than the paint card's " +
                                        std::to_string(kPaletteSwatches) + " swatches");
  // Swatch 0 has a name of its own; the rest append their number, so k = 3 with prefix RaceSwatch
  // looks up RaceSwatch3.
  for (int k = 0; k < kPaletteSwatches; ++k)
    ShopWidget<engine::Image>(garage, k == 0 ? first : prefix + std::to_string(k)).color = palette[std::size_t(k)];
}

/// Decal buttons 1 and up show their decal in the decal tint; button 0 (the plain look) keeps
/// the icon its HUD file gives it.
void DecalButtons(const HudFile& garage, const std::string& prefix, const glm::vec4& tint) {
  const auto& stickers = TruckStickers();
  // Button k shows sticker k, so index 4 must exist: five stickers are needed although entry 0 is
  // not read here.
  if (stickers.size() < std::size_t(kDecalButtons))
    throw ContentError(garage.file, "the paint card has more decal buttons than the trucks have decals");
  for (int k = 1; k < kDecalButtons; ++k) {
    auto& image = ShopWidget<engine::Image>(garage, prefix + std::to_string(k));
    image.sprite = engine::Sprite::Of(stickers[std::size_t(k)]);
    image.color = tint;
  }
}

/// The picker and its bars: a rainbow hue strip, saturation from white, brightness from black.
void Picker(const HudFile& garage, MainMenuManager& menu) {
  engine::GameObject& panel = ShopWidget<engine::GameObject>(garage, "colorpicker");
  auto& picker = panel.AddComponent<engine::ColourPicker>();
  // PickerHue, PickerSaturation and PickerBrightness must each carry a Slider and an Image, as
  // both are fetched under the one name.
  picker.hue = &ShopWidget<engine::Slider>(garage, "PickerHue");
  picker.saturation = &ShopWidget<engine::Slider>(garage, "PickerSaturation");
  picker.brightness = &ShopWidget<engine::Slider>(garage, "PickerBrightness");
  picker.swatch = &ShopWidget<engine::Image>(garage, "PickerSwatch");
  picker.saturationTint = &ShopWidget<engine::Image>(garage, "PickerSaturationBack");
  picker.brightnessTint = &ShopWidget<engine::Image>(garage, "PickerBrightness");
  ShopWidget<engine::Image>(garage, "PickerHue").sprite =
      Gradient("picker_hue", [](float u) { return glm::vec4(engine::HsvToRgb({u, 1.0f, 1.0f}), 1.0f); });
  // White fading out: u = 0 is opaque white and u = 0.25 has alpha 0.75, while u = 1 is clear and
  // lets the tint image behind show fully.
  ShopWidget<engine::Image>(garage, "PickerSaturation").sprite =
      Gradient("picker_saturation", [](float u) { return glm::vec4(1.0f, 1.0f, 1.0f, 1.0f - u); });
  ShopWidget<engine::Image>(garage, "PickerSaturationBack").color = glm::vec4(1.0f);
  ShopWidget<engine::Image>(garage, "PickerBrightness").sprite =
      Gradient("picker_brightness", [](float u) { return glm::vec4(glm::vec3(u), 1.0f); });
  picker.indicator = menu.colorindicator;
}

/// A paint sample on a stand beside the ramp: it wears the material the picker paints.
engine::MeshRenderer& PaintSample(engine::Scene& scene, const MainMenuManager& menu) {
  MeshBatch stand;
  stand.Add(engine::Material::Make("paint_stand", {0.2f, 0.21f, 0.25f, 1}), UnitCylinder(),
            Place({0, 0.45f, 0}, 0, {0.35f, 0.9f, 0.35f}));
  engine::GameObject& sample = scene.CreateObject("PaintSample");
  sample.transform().setPosition({-5.6f, 0.0f, -1.5f});
  stand.Emit(scene, &sample.transform(), "PaintStand");
  engine::GameObject& ball = scene.CreateObject("colorindicator", &sample.transform());
  ball.transform().setLocalPosition({0, 1.3f, 0});
  ball.transform().setLocalScale(glm::vec3(0.9f));
  auto& renderer = ball.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::make_shared<engine::Mesh>(UnitSphere());
  // front() on an empty list is undefined, so with no trucks the renderer keeps its starting
  // material.
  if (!menu.playerDetails.empty()) renderer.setMaterial(menu.playerDetails.front().Truck);
  return renderer;
}

}  // namespace

void BuildPaintShop(engine::Scene& scene, const HudFile& garage, const MenuData& data, MainMenuManager& menu) {
  menu.colorPrice = data.colorPrice;
  menu.stickerprice = data.stickerPrice;
  menu.TyrePrice = data.tyrePrices;
  Swatches(garage, "firstcolor", "RaceSwatch", data.bodypaint);
  Swatches(garage, "combatfirstcolor", "CombatSwatch", data.bodypaint);
  DecalButtons(garage, "RaceDecal", data.decalcolor);
  DecalButtons(garage, "CombatDecal", data.decalcolor);
  menu.colorindicator = &PaintSample(scene, menu);
  Picker(garage, menu);
}

}  // namespace mt::content
