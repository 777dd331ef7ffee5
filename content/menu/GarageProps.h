#pragma once
// The showroom's moving dressing: a tyre turning on its stand beside the ramp, and a light
// strip running along the floor in front of it.
namespace engine {
class Scene;
}

namespace mt::content {

void BuildGarageProps(engine::Scene& scene);

}  // namespace mt::content
