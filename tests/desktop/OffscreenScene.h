#pragma once
// Test helpers for drawing small scenes offscreen and reading the pixels back. A test skips only
// when no OpenGL context can be made on this machine, and says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Scene.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderers.h"
#include "tests/support/EngineFixture.h"

namespace mt::test {

/// An RGBA8 image with rows from the top.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  glm::ivec4 At(int x, int y) const {
    const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  /// Pixels inside the box (x0, y0 inclusive; x1, y1 exclusive) for which `match` holds.
  int Count(const std::function<bool(glm::ivec4)>& match, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
    if (x1 < 0) x1 = width;
    if (y1 < 0) y1 = height;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += match(At(x, y)) ? 1 : 0;
    return n;
  }
  /// Centre of the pixels that match; (-1, -1) when none does.
  glm::vec2 Centroid(const std::function<bool(glm::ivec4)>& match) const {
    glm::dvec2 sum(0);
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (match(At(x, y))) {
          sum += glm::dvec2(x + 0.5, y + 0.5);
          ++n;
        }
    return n ? glm::vec2(sum / double(n)) : glm::vec2(-1);
  }
};

/// Mostly red, mostly green... with some slack for lighting.
inline bool Reddish(glm::ivec4 c) { return c.r > 120 && c.g < 60 && c.b < 60; }
inline bool Greenish(glm::ivec4 c) { return c.g > 120 && c.r < 80 && c.b < 80; }
inline bool Bluish(glm::ivec4 c) { return c.b > 120 && c.r < 80 && c.g < 80; }

/// An engine with a scene the test builds, and an offscreen renderer of 320x180 pixels.
class OffscreenScene : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;

  void SetUp() override {
    std::string error;
    renderer_ = engine::desktop::OffscreenRenderer::Create(kWidth, kHeight, error);
    if (!renderer_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;
  }

  /// Builds the scene (after a camera at the origin looking along +Z, and a sun overhead).
  void Build(const std::function<void(engine::Scene&)>& build) {
    fx_.Load([&](engine::Scene& s) {
      camera = &s.CreateObject("camera").AddComponent<engine::Camera>();
      camera->clearToSky = false;
      camera->clearColor = glm::vec4(0, 0, 0, 1);
      camera->fieldOfView = 60.0f;
      engine::GameObject& sun = s.CreateObject("sun");
      sun.transform().LookAt(glm::vec3(0, -1, 0.2f));
      sun.AddComponent<engine::Light>().intensity = 1.0f;
      s.renderSettings().ambientLight = glm::vec3(0.6f);
      build(s);
    });
  }

  /// Runs one frame with drawing and returns what it drew.
  Pixels Frame() {
    fx_.engine().RunFrame(fx_.time().fixedDeltaTime(), renderer_.get());
    return {renderer_->width(), renderer_->height(), renderer_->ReadPixels()};
  }
  Pixels Frames(int n) {
    for (int i = 1; i < n; ++i) fx_.engine().RunFrame(fx_.time().fixedDeltaTime(), renderer_.get());
    return Frame();
  }

  /// A box of `size` at `position` in a plain unlit colour.
  static engine::GameObject& Box(engine::Scene& s, const std::string& name, glm::vec3 position, glm::vec3 size,
                                 glm::vec4 colour) {
    engine::GameObject& object = s.CreateObject(name);
    object.transform().setPosition(position);
    auto& r = object.AddComponent<engine::MeshRenderer>();
    r.mesh = engine::Mesh::Box(size);
    auto material = engine::Material::Make(name, colour);
    material->setUnlit(true);
    r.setMaterial(material);
    return object;
  }

  EngineFixture fx_;
  std::unique_ptr<engine::desktop::OffscreenRenderer> renderer_;
  engine::Camera* camera = nullptr;
};

}  // namespace mt::test
