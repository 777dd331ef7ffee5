/*
 * Builds and sends the clear events of a stunt course, with a saved marker per course limiting the
 * first-attempt event. SendClear does not test Reported itself.
 */
#include "stunt/StuntAnalytics.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"
#include "platform/store/SaveStore.h"
#include "startup/SaveKeys.h"
#include "stunt/Stunt_gManager.h"

namespace mt::stunt_analytics {

void Send(Stunt_gManager& gm, std::string_view event) { gm.scene().System<engine::Analytics>().Send(event); }

void SendClear(Stunt_gManager& gm, int level) {
  const std::string name = "clear_level_Stunt " + std::to_string(level);
  const std::string marker = keys::FirstAttempt(keys::kFirstStuntComplete, level);
  // Course 3 sends "clear_level_Stunt 3 _1stAttempt" while its marker reads 0; once that is 1,
  // only the "_overall" event follows.
  if (gm.store().GetInt(marker) == 0) {
    gm.store().SetInt(marker, 1);
    Send(gm, name + " _1stAttempt");
  }
  Send(gm, name + " _overall");
}

}  // namespace mt::stunt_analytics
