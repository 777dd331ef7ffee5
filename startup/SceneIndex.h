#pragma once
// Build indices and names of the four scenes.

namespace mt {

inline constexpr int kSceneSplash = 0;
inline constexpr int kSceneMainMenu = 1;
inline constexpr int kSceneGameplay = 2;
inline constexpr int kSceneStunt = 3;

inline constexpr const char* kSceneNameSplash = "Splash";
inline constexpr const char* kSceneNameMainMenu = "MainMenu";
inline constexpr const char* kSceneNameGameplay = "Gameplay";
inline constexpr const char* kSceneNameStunt = "Stunt";

}  // namespace mt
