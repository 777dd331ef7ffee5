/*
 * Keeps three sliders and the indicator's first material in step, in both directions. A slider
 * move runs Paint, which tints the previews and writes the colour to the material. Enabling the
 * picker, or finding another material in Update, sets the sliders from that material without
 * notifying, so nothing is painted back.
 */
#include "platform/ui/ColourPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Material.h"

namespace engine {
namespace {

float Value(const Ref<Slider>& slider) { return slider ? slider->value() : 1.0f; }

void Put(const Ref<Slider>& slider, float v) {
  if (slider) slider->SetValueWithoutNotify(v);
}

std::shared_ptr<Material> Painted(const Ref<MeshRenderer>& indicator) {
  return indicator && !indicator->materials.empty() ? indicator->materials.front() : nullptr;
}

}  // namespace

glm::vec3 HsvToRgb(const glm::vec3& hsv) {
  // Hue wraps rather than clamps, so 0 and 1 are both red and 1.25 reads as 0.25.
  const float h = (hsv.x - std::floor(hsv.x)) * 6.0f, s = std::clamp(hsv.y, 0.0f, 1.0f), v = std::clamp(hsv.z, 0.0f, 1.0f);
  const auto channel = [&](float n) {
    // For hue 1/3, h is 2: k is 1 for red, 5 for green and 3 for blue, so full saturation and
    // value give (0, 1, 0).
    const float k = std::fmod(n + h, 6.0f);
    return v - v * s * std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
  };
  return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

glm::vec3 RgbToHsv(const glm::vec3& rgb) {
  const glm::vec3 c = glm::clamp(rgb, glm::vec3(0.0f), glm::vec3(1.0f));
  const float most = std::max({c.r, c.g, c.b}), least = std::min({c.r, c.g, c.b}), range = most - least;
  float h = 0.0f;
  if (range > 0.0f) {
    // Adding 6 keeps the hue positive when blue exceeds green, and fmod turns 6 back to 0: (1, 0,
    // 0.5) gives 5.5, a hue of about 0.917.
    if (most == c.r) h = std::fmod((c.g - c.b) / range + 6.0f, 6.0f);
    else if (most == c.g) h = (c.b - c.r) / range + 2.0f;
    else h = (c.r - c.g) / range + 4.0f;
  }
  return {h / 6.0f, most > 0.0f ? range / most : 0.0f, most};
}

glm::vec4 ColourPicker::colour() const {
  return glm::vec4(HsvToRgb({Value(hue), Value(saturation), Value(brightness)}), 1.0f);
}

void ColourPicker::ShowColour(const glm::vec4& c) {
  const glm::vec3 hsv = RgbToHsv(glm::vec3(c));
  Put(hue, hsv.x);
  Put(saturation, hsv.y);
  Put(brightness, hsv.z);
  ShowTints();
}

void ColourPicker::Start() {
  if (wired_) return;
  wired_ = true;
  for (const Ref<Slider>& slider : {hue, saturation, brightness}) {
    if (!slider) {
      log::Warn("colour picker: a slider is not set on the scene");
      continue;
    }
    slider->AddListener([this](float) { Paint(); });
  }
}

void ColourPicker::OnEnable() { TakeUpTarget(); }

void ColourPicker::Update() {
  // Compares which material is worn, not its colour: a colour changed elsewhere on the same
  // material leaves the sliders alone until the next enable.
  if (Painted(indicator) != shown_.lock()) TakeUpTarget();
}

void ColourPicker::TakeUpTarget() {
  const std::shared_ptr<Material> target = Painted(indicator);
  shown_ = target;
  if (target) ShowColour(target->color());
}

void ColourPicker::Paint() {
  ShowTints();
  if (const std::shared_ptr<Material> target = Painted(indicator)) target->setColor(colour());
  else log::Warn("colour picker: its indicator has no material to paint");
}

void ColourPicker::ShowTints() {
  const glm::vec4 picked = colour();
  if (swatch) swatch->color = picked;
  if (saturationTint) saturationTint->color = glm::vec4(HsvToRgb({Value(hue), 1.0f, 1.0f}), 1.0f);
  if (brightnessTint) brightnessTint->color = glm::vec4(HsvToRgb({Value(hue), Value(saturation), 1.0f}), 1.0f);
}

}  // namespace engine
