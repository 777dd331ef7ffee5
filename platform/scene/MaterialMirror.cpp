/*
 * Copies a material pointer between renderers, and only when it differs; a missing renderer or a
 * slot out of range changes nothing.
 */
#include "platform/scene/MaterialMirror.h"

#include "platform/core/GameObject.h"
#include "platform/scene/Renderers.h"

namespace engine {

void MaterialMirror::Follow() {
  const MeshRenderer* from = source.get();
  auto* own = gameObject().GetComponent<MeshRenderer>();
  if (!from || !own || slot >= from->materials.size()) return;
  if (own->materials.empty() || own->materials.front() != from->materials[slot]) own->setMaterial(from->materials[slot]);
}

}  // namespace engine
