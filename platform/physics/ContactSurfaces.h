#pragma once
// Per-collider friction and bounce on bodies made of several colliders. Bullet keeps one
// friction per collision object; a body whose colliders have different materials asks for a
// callback (CF_CUSTOM_MATERIAL_CALLBACK) that mixes the two colliders actually touching, the way
// Bullet mixes two objects (friction times friction, bounce times bounce).
namespace engine {

void InstallContactSurfaces();

}  // namespace engine
