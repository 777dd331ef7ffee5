#pragma once
// A colour picker: a hue strip, a saturation bar and a brightness bar (three sliders, so the
// mouse drags them, the arrows or the pad's pad step a focused one, Tab walks them) and a swatch
// showing the result. It paints the main colour of whatever material its indicator renderer
// wears at that moment, live, as the controls move; shown again, or pointed at another
// material, it starts from that material's colour.
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Renderers.h"
#include "platform/ui/Widgets.h"

namespace engine {

/// Hue, saturation and value, each 0..1, to red, green and blue 0..1.
glm::vec3 HsvToRgb(const glm::vec3& hsv);
/// Red, green and blue 0..1 to hue, saturation and value 0..1 (hue 0 for greys).
glm::vec3 RgbToHsv(const glm::vec3& rgb);

class ColourPicker : public Component {
 public:
  Ref<Slider> hue, saturation, brightness;  // each runs 0..1
  Ref<Image> swatch;                         // shows the picked colour
  Ref<Image> saturationTint, brightnessTint;  // tinted with the colour at full saturation / brightness
  /// The renderer whose material the picker paints.
  Ref<MeshRenderer> indicator;

  /// The colour the controls stand at (opaque).
  glm::vec4 colour() const;
  /// Puts the controls at `colour` without painting anything.
  void ShowColour(const glm::vec4& colour);

  /// Listens to its sliders.
  void Start() override;
  /// Takes up the painted material's colour.
  void OnEnable() override;
  /// Takes up the colour of a material the indicator was given since.
  void Update() override;

 private:
  void TakeUpTarget();
  void Paint();
  void ShowTints();
  bool wired_ = false;
  std::weak_ptr<Material> shown_;  // the material whose colour the controls were set from
};

}  // namespace engine
