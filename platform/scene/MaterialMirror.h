#pragma once
// Keeps a renderer dressed like another: its first material follows material `slot` of the
// source renderer through every swap (scenery that must wear whatever the ground wears).
#include <cstddef>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class MeshRenderer;

class MaterialMirror : public Component {
 public:
  /// The renderer whose material is worn, and which of its materials.
  Ref<MeshRenderer> source;
  std::size_t slot = 0;

  /// Takes the source's material now (also done after every frame's moves).
  void Follow();
  void LateUpdate() override { Follow(); }
};

}  // namespace engine
