#pragma once
// What water does to a truck, player or opponent: heavy drag while inside, mud on its
// materials and a splash when it goes through fast, normal drag again on the way out.
#include <initializer_list>
#include <memory>

#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
class Material;
class Texture;
}  // namespace engine

namespace mt {

/// A material of the truck and the mud texture it takes in its "_DecalTex" slot.
struct MudCoat {
  engine::Material* material;
  std::shared_ptr<engine::Texture> mud;
};

/// Every physics step inside water. Above the splash speed the mud goes on and the splash
/// shows; below it the splash hides; at exactly the splash speed it keeps its state.
void StayInWater(engine::Rigidbody* body, float speed, const engine::Ref<engine::GameObject>& splash,
                 std::initializer_list<MudCoat> coats);
/// Leaving the water: splash off, road drag back. The mud stays until the scene clears it.
void LeaveWater(engine::Rigidbody* body, const engine::Ref<engine::GameObject>& splash);

}  // namespace mt
