#include "platform/headless/HeadlessRunner.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

long RunHeadless(Engine& engine, const HeadlessOptions& options) {
  engine.ApplyPendingLoad();
  // A paused game makes no game time; give up after an hour of frames past the limit rather
  // than spin forever.
  const double realLimit = options.seconds ? *options.seconds + 3600.0 : -1.0;
  long frames = 0;
  while (!engine.quitRequested()) {
    if (options.seconds && engine.time().time() >= *options.seconds - 1e-9) break;
    if (realLimit > 0 && engine.time().unscaledTime() >= realLimit) {
      log::Warn("headless run: the game stayed paused; stopping after ", realLimit, " s of frames");
      break;
    }
    engine.RunFrame(engine.time().fixedDeltaTime(), options.hooks);
    ++frames;
    if (options.afterFrame) options.afterFrame(engine);
    // Without a scene no clock moves, so neither the game nor the time limit would ever end it.
    if (!engine.activeScene() && !engine.hasPendingLoad()) {
      log::Warn("headless run: no scene is loaded, so there is nothing to run; stopping");
      break;
    }
  }
  return frames;
}

}  // namespace engine
