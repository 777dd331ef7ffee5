#include "platform/desktop/render/SceneRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/desktop/gl/DriverAllocations.h"
#include "platform/desktop/render/SceneLook.h"
#include "platform/desktop/render/ViewMath.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/Renderers.h"

namespace engine::desktop {

void SceneRenderer::Render(Scene& scene, float dt, double gameTime, GLuint framebuffer, int width, int height,
                           const GpuTexture& font) {
  collector_.Collect(scene, snapshot_);
  batcher_.Update(snapshot_.items);
  meshes_.ResetCounters();
  stats_.blobShadows = 0;
  stats_.lights = 0;
  DrawShadowMap(width, height);
  // While a software rasteriser draws the map, which the first shadowed draw must wait for.
  particles_.Step(snapshot_.particles, dt, gameTime);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  // What no camera covers is black; a camera over the whole target clears it itself.
  const bool covered = std::any_of(snapshot_.cameras.begin(), snapshot_.cameras.end(), [&](const Camera* c) {
    return ViewportPixels(c->viewport, width, height) == glm::ivec4(0, 0, width, height);
  });
  if (!covered) {
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : snapshot_.cameras) DrawCamera(*camera, width, height, font);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);

  stats_.cameras = int(snapshot_.cameras.size());
  stats_.drawCalls = meshes_.drawCalls();
  stats_.shadowedDraws = meshes_.shadowedDraws();
  stats_.batchedObjects = batcher_.mergedCount();
  stats_.batches = batcher_.batches().size();
  stats_.batchedIndices = meshes_.batchedIndices();
  stats_.particles = particles_.particleCount();
  stats_.shadowCasters = shadow_.texture ? shadowMap_.casters() : 0;
  stats_.skyPaints = sky_.buildCount();
  // Every frame: a scene left behind must not keep its meshes and textures in GPU memory while
  // the next one loads (the check is a glance at each entry).
  cache_.Purge();
}

CameraView SceneRenderer::ViewOf(const Camera& camera, int width, int height) {
  const glm::ivec4 vp = ViewportPixels(camera.viewport, width, height);
  const Transform& t = camera.transform();
  return MakeCameraView(t.position(), t.rotation(), camera.fieldOfView, float(std::max(vp.z, 1)) / float(std::max(vp.w, 1)),
                        camera.nearClip, camera.farClipPlane);
}

void SceneRenderer::DrawShadowMap(int width, int height) {
  shadow_ = {};
  if (budget_.shadows != ShadowKind::Map || snapshot_.cameras.empty()) return;
  const auto area = [&](const Camera* c) {
    const glm::ivec4 vp = ViewportPixels(c->viewport, width, height);
    return std::max(vp.z, 0) * std::max(vp.w, 0);
  };
  const Camera* main = *std::max_element(snapshot_.cameras.begin(), snapshot_.cameras.end(),
                                         [&](const Camera* a, const Camera* b) { return area(a) < area(b); });
  shadow_ = shadowMap_.Draw(ViewOf(*main, width, height), snapshot_.sun, snapshot_.items, budget_.shadowMapSize, cache_);
}

void SceneRenderer::DrawCamera(const Camera& camera, int width, int height, const GpuTexture& font) {
  const glm::ivec4 vp = ViewportPixels(camera.viewport, width, height);
  if (vp.z <= 0 || vp.w <= 0) return;
  glViewport(vp.x, vp.y, vp.z, vp.w);
  glScissor(vp.x, vp.y, vp.z, vp.w);
  glEnable(GL_SCISSOR_TEST);
  const CameraView view = ViewOf(camera, width, height);
  const Frustum frustum(view.viewProjection);
  SceneLook look = LookOf(snapshot_, budget_);
  look.shadow = shadow_;
  PickLights(snapshot_, view, frustum, look);
  stats_.lights = std::max(stats_.lights, look.lightCount);
  const Material* skybox = snapshot_.settings ? snapshot_.settings->skybox.get() : nullptr;

  const bool sky = camera.clearToSky && skybox;
  glDepthMask(GL_TRUE);
  glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
  // Clearing less than the whole target, the driver draws a quad with a shader of its own.
  DriverCall([&] { glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); });
  meshes_.DrawOpaque(view, frustum, snapshot_.items, batcher_, look, cache_);
  if (budget_.shadows == ShadowKind::Blobs) stats_.blobShadows += blobs_.Draw(view, frustum, snapshot_.blobs);
  // A software rasteriser starts on a frame's draws only once they are flushed. Handing it the
  // solid scene here lets its threads shade that while this one queues the sky, the see-through
  // things and the HUD: about half a millisecond off a race frame. Elsewhere a flush costs next to nothing.
  glFlush();
  if (sky) sky_.Draw(view, *skybox, snapshot_.settings->sky, look);
  meshes_.DrawTransparent(view, frustum, snapshot_.items, look, cache_);
  labels_.Draw(view, snapshot_.labels, font);
  particlePass_.Draw(view, particles_, look);
}

}  // namespace engine::desktop
