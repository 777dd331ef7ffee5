#pragma once

namespace engine {

enum class HandlingPreset { SemiArcade, Drift };
enum class ControlType { OnScreen, Keyboard };

/// The package's global switches; they hold for every truck and are read every physics step,
/// so a change applies at once.
struct VehicleSettings {
  ControlType controlType = ControlType::Keyboard;
  bool useTiltSteering = false;
  bool useSteeringWheel = false;
  bool automaticGear = true;
  HandlingPreset handling = HandlingPreset::SemiArcade;
  bool wheelParticles = true;
  bool skidMarks = true;

  /// The one instance: global by design, as the game switches it from any scene.
  static VehicleSettings& Get();
};

}  // namespace engine
