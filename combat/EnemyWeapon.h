#pragma once
// A gun or missile launcher on an enemy truck. The truck switches its weapons off when it stops
// racing (its laps run, the finish line), so a parked truck no longer shoots.
#include "platform/core/Component.h"

namespace mt {

class EnemyWeapon : public engine::Component {};

}  // namespace mt
