/*
 * Removes its own object after a delay; DestroyDummy schedules DestroyObject by the name
 * registered in the constructor.
 */
#include "combat/EnemyDummyManager.h"

#include "platform/core/Scene.h"

namespace mt {

EnemyDummyManager::EnemyDummyManager() { DefineRoutine("DestroyObject", &EnemyDummyManager::DestroyObject); }

void EnemyDummyManager::DestroyDummy() { Invoke("DestroyObject", kSecondsToGo); }

void EnemyDummyManager::DestroyObject() { scene().Destroy(gameObject()); }

}  // namespace mt
