#pragma once
// The device tier recorded at every start, from the system memory in MB.

namespace engine {
class Engine;
}

namespace mt {

/// Measures the device and writes its tier to "LowerDvc", as every start of the game does
/// (the splash scene, or a quick play that skips it), and hands it to the engine; returns the
/// tier.
int RecordDeviceTier(engine::Engine& engine);

/// 1 up to 2048 MB (also 0 or less, "unknown"), 3 up to 3072 MB, 4 above.
int DeviceTierForMemory(int memoryMb);

/// The engine's quality level the main menu selects for the device: 1 above
/// kHighQualityMemoryMb or when the memory is unknown (0 or less), else 0.
int QualityLevelForMemory(int memoryMb);

/// Memory thresholds other scenes test directly.
inline constexpr int kFarPlaneMemoryMb = 1024;      // above: far plane 200, back-view toggle, nitro effects
inline constexpr int kAdvertFlagMemoryMb = 512;     // above: level-end and pause raise the advert flags
inline constexpr int kExplosionMemoryMb = 2048;     // above: destroyed enemies explode
inline constexpr int kHighQualityMemoryMb = 3072;   // above (or unknown): menu picks quality level 1

}  // namespace mt
