/*
 * Slides the main texture offset on each fixed step, through the material that Start obtained.
 */
#include "menu/TextureMoving.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Renderers.h"

namespace mt {

textureMoving::textureMoving() { DefineRoutine("DoActivateTrigger", &textureMoving::DoActivateTrigger); }

void textureMoving::Start() {
  engine::MeshRenderer* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  mat = renderer ? renderer->MakeMaterialUnique() : nullptr;
  if (!mat) engine::log::Warn("scrolling texture on '", gameObject().name(), "' has no material to move");
}

void textureMoving::FixedUpdate() {
  if (!scroll || !mat) return;
  // Computed from total time, not accumulated: 0.25 per second at t = 8 gives 2.0, and after a
  // pause the offset picks up at the current time's value.
  const float t = float(time().time());
  mat->setMainTextureOffset({t * horizontalScrollSpeed, t * verticalScrollSpeed});
}

void textureMoving::DoActivateTrigger() { scroll = !scroll; }

}  // namespace mt
