#pragma once
// Builds a scene from a folder of data the way a scene load does, and catches the data error the
// builder stops with, so a test can check which file and key it names.
#include <optional>

#include "content/common/ContentError.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace mt::test {

/// Runs `build(scene)` on a new scene of that index inside its construction; the data error it
/// threw, or nothing when the scene was built.
template <class Build>
std::optional<content::ContentError> SceneBuildError(int buildIndex, const char* name, Build&& build) {
  EngineFixture f;
  engine::Scene scene(f.engine(), buildIndex, name);
  try {
    engine::Scene::Construction building(scene);
    build(scene);
  } catch (const content::ContentError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace mt::test
