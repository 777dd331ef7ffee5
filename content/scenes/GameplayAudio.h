#pragma once
// The sound of the gameplay scene: the sound manager's three sources on child objects of the
// manager's object, the missile and nitro source, and the clip lists.
#include <memory>

namespace engine {
class GameObject;
class Scene;
struct AudioClip;
}  // namespace engine
namespace mt {
class GManger;
class AudioManager;
}  // namespace mt

namespace mt::content {

/// Adds the sound manager's three sources under `managerObject` and its clip lists (the stunt
/// scene's sound is this alone).
void BuildManagerAudio(engine::Scene& scene, engine::GameObject& managerObject, AudioManager& audio);
/// Adds the sources under `managerObject` and wires them into `audio` and `gm`.
void BuildGameplayAudio(engine::Scene& scene, engine::GameObject& managerObject, AudioManager& audio, GManger& gm);

}  // namespace mt::content
