// The 3D renderer, drawn offscreen and read back: placement on screen, hiding, materials
// (texture offset, decal), culling, transparency, cameras and their viewports, sky and fog,
// static batching and its thinning with distance, particles and 3D labels.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/render/SceneRenderer.h"
#include "platform/desktop/render/ViewMath.h"
#include "tests/desktop/OffscreenScene.h"

namespace {

using mt::test::OffscreenScene;
using mt::test::Pixels;
using Colour = glm::ivec4;

// Builds small scenes, draws them offscreen, and checks the pixels read back and the renderer's
// counters. A test gives Build a function that fills the scene, draws a frame, then changes an
// object, a camera or the render settings and draws again to compare. Checks mostly go by broad
// colour tests such as Reddish, by counts and by centroids, so small shading differences do not
// matter; a few compare colours exactly. The counters in renderStats describe drawing already
// done, so a frame has to be drawn before they are read.
constexpr glm::vec3 kAhead{0, 0, 10};

// The three channels add up to 765 at most; a sum of 30 or less counts as black.
bool NotBlack(Colour c) { return c.r + c.g + c.b > 30; }

TEST_F(OffscreenScene, ObjectAppearsWhereItProjects) {
  Build([&](engine::Scene& s) { Box(s, "red", {3, 1, 12}, glm::vec3(1.5f), {1, 0, 0, 1}); });
  const Pixels frame = Frame();
  const glm::vec2 seen = frame.Centroid(mt::test::Reddish);
  // The position, rotation and 60 degrees must match the camera that drew the frame, or the
  // projected point and the centroid part ways.
  const auto view = engine::desktop::MakeCameraView(glm::vec3(0), glm::quat(1, 0, 0, 0), 60.0f,
                                                    float(kWidth) / kHeight, camera->nearClip, camera->farClipPlane);
  const glm::vec3 expected = engine::desktop::ProjectToPixels(view, {0, 0, kWidth, kHeight}, kHeight, {3, 1, 12});
  ASSERT_GT(seen.x, 0) << "the red box is not on screen";
  EXPECT_NEAR(seen.x, expected.x, 3.0f);
  EXPECT_NEAR(seen.y, expected.y, 3.0f);
  // +X is on the right of the screen and +Y up.
  EXPECT_GT(seen.x, kWidth / 2.0f);
  // Pixel rows count downwards, so a point above the centre has the smaller y.
  EXPECT_LT(seen.y, kHeight / 2.0f);
}

TEST_F(OffscreenScene, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
  engine::GameObject *parent = nullptr, *child = nullptr, *other = nullptr;
  Build([&](engine::Scene& s) {
    parent = &s.CreateObject("parent");
    child = &Box(s, "red", {-2, 0, 10}, glm::vec3(1.5f), {1, 0, 0, 1});
    child->transform().SetParent(&parent->transform());
    other = &Box(s, "green", {2, 0, 10}, glm::vec3(1.5f), {0, 1, 0, 1});
  });
  Pixels frame = Frame();
  // Both boxes must be seen first, or the zero counts further down would prove nothing.
  ASSERT_GT(frame.Count(mt::test::Reddish), 50);
  ASSERT_GT(frame.Count(mt::test::Greenish), 50);
  parent->SetActive(false);  // hides its child too
  // Here the object stays active and only its renderer is switched off, the other way to hide
  // something.
  other->GetComponent<engine::MeshRenderer>()->setEnabled(false);
  frame = Frame();
  EXPECT_EQ(frame.Count(mt::test::Reddish), 0);
  EXPECT_EQ(frame.Count(mt::test::Greenish), 0);
  parent->SetActive(true);
  EXPECT_GT(Frame().Count(mt::test::Reddish), 50);
}

// A 2x1 texture: left texel red, right texel green, drawn crisp.
std::shared_ptr<engine::Texture> RedGreen() {
  auto t = engine::Texture::Make("red-green", 2, 1);
  t->SetPixel(0, 0, {1, 0, 0, 1});
  t->SetPixel(1, 0, {0, 1, 0, 1});
  t->smooth = false;
  return t;
}

TEST_F(OffscreenScene, TextureOffsetAndDecalChangeThePixels) {
  engine::Material* material = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& face = Box(s, "face", kAhead, {6, 3, 0.1f}, {1, 1, 1, 1});
    material = face.GetComponent<engine::MeshRenderer>()->material();
    material->setMainTexture(RedGreen());
  });
  // Two points on the face, a quarter of its width left and right of its centre.
  const int y = kHeight / 2, left = kWidth / 2 - 40, right = kWidth / 2 + 40;
  const Pixels plain = Frame();
  const Colour a = plain.At(left, y), b = plain.At(right, y);
  ASSERT_TRUE(mt::test::Reddish(a) || mt::test::Greenish(a));
  ASSERT_TRUE(mt::test::Reddish(b) || mt::test::Greenish(b));
  // The test does not fix which side is red, only that the sides differ; a and b then serve as the
  // expected colours after the swap.
  ASSERT_NE(mt::test::Reddish(a), mt::test::Reddish(b));

  material->setMainTextureOffset({0.5f, 0.0f});  // half a repeat: the halves swap
  const Pixels shifted = Frame();
  EXPECT_EQ(shifted.At(left, y), b);
  EXPECT_EQ(shifted.At(right, y), a);

  // A decal: opaque blue over one half, clear over the other.
  auto decal = engine::Texture::Make("decal", 2, 1);
  decal->SetPixel(0, 0, {0, 0, 1, 1});
  decal->SetPixel(1, 0, {0, 0, 0, 0});
  decal->smooth = false;
  material->SetTexture(engine::kDecalTex, decal);
  const Pixels decorated = Frame();
  // Either side may be the blue one, so the two answers are added: 1 means one side is covered, 2
  // both and 0 neither.
  const int blue = int(mt::test::Bluish(decorated.At(left, y))) + int(mt::test::Bluish(decorated.At(right, y)));
  EXPECT_EQ(blue, 1) << "the decal covers exactly one half";
  const Colour uncovered = mt::test::Bluish(decorated.At(left, y)) ? decorated.At(right, y) : decorated.At(left, y);
  // The clear half must let the main texture through unchanged. It is compared with the shifted
  // frame because the main offset is still half a repeat.
  EXPECT_TRUE(uncovered == shifted.At(left, y) || uncovered == shifted.At(right, y));

  material->SetTextureOffset(engine::kDecalTex, {0.5f, 0.0f});  // the decal moves on its own
  const Pixels moved = Frame();
  // Half a repeat swaps the decal's opaque and clear halves, so the left point must change from
  // blue to not blue or the other way round.
  EXPECT_NE(mt::test::Bluish(moved.At(left, y)), mt::test::Bluish(decorated.At(left, y)));
}

TEST_F(OffscreenScene, EditedMeshesAndTexturesAreUploadedAgain) {
  engine::MeshRenderer* renderer = nullptr;
  std::shared_ptr<engine::Texture> paint;
  Build([&](engine::Scene& s) {
    renderer = Box(s, "box", kAhead, glm::vec3(2), {1, 1, 1, 1}).GetComponent<engine::MeshRenderer>();
    paint = engine::Texture::Solid("paint", {1, 0, 0, 1});
    renderer->material()->setMainTexture(paint);
  });
  ASSERT_TRUE(mt::test::Reddish(Frame().At(kWidth / 2, kHeight / 2)));
  paint->SetPixel(0, 0, {0, 1, 0, 1});
  // Editing pixels alone does not reach the screen. Code that changes a texture or a mesh after it
  // was drawn has to raise its version to have it uploaded again.
  EXPECT_TRUE(mt::test::Reddish(Frame().At(kWidth / 2, kHeight / 2))) << "same version: the copy stands";
  ++paint->version;
  EXPECT_TRUE(mt::test::Greenish(Frame().At(kWidth / 2, kHeight / 2)));

  engine::Mesh& mesh = *renderer->mesh;
  // The object's transform stays put, so only a new upload of the vertices can move the picture.
  for (auto& p : mesh.positions) p.x += 4.0f;  // moved to the right within the mesh
  ++mesh.version;
  const Pixels moved = Frame();
  EXPECT_FALSE(mt::test::Greenish(moved.At(kWidth / 2, kHeight / 2)));
  EXPECT_GT(moved.Centroid(mt::test::Greenish).x, kWidth / 2.0f + 40);
}

TEST_F(OffscreenScene, FacesShowFromOutsideOnly) {
  // A ground plane facing up: seen from above it shows, from below it is culled.
  Build([&](engine::Scene& s) {
    engine::GameObject& ground = s.CreateObject("ground");
    auto& r = ground.AddComponent<engine::MeshRenderer>();
    r.mesh = engine::Mesh::Plane({40, 40});
    auto m = engine::Material::Make("green", {0, 1, 0, 1});
    // Unlit, so the green does not depend on the light or on the side it is seen from.
    m->setUnlit(true);
    r.setMaterial(m);
  });
  camera->transform().setPosition({0, 5, 0});
  camera->transform().LookAt({0, 0, 8});
  EXPECT_GT(Frame().Count(mt::test::Greenish), kWidth * kHeight / 4);
  // The same view mirrored below the plane: the ground is still in front of the camera, so only
  // culling can empty the frame.
  camera->transform().setPosition({0, -5, 0});
  camera->transform().LookAt({0, 0, 8});
  EXPECT_EQ(Frame().Count(mt::test::Greenish), 0);
}

TEST_F(OffscreenScene, TransparentObjectsBlendOverOpaqueOnes) {
  Build([&](engine::Scene& s) {
    Box(s, "red", {0, 0, 14}, {4, 4, 0.2f}, {1, 0, 0, 1});
    engine::GameObject& bubble = Box(s, "shield", {0, 0, 10}, {2, 2, 0.2f}, {0, 0, 1, 0.5f});
    bubble.GetComponent<engine::MeshRenderer>()->material()->setTransparent(true);
  });
  // The centre pixel lies on both boxes. Blue at half opacity over red leaves about 127 of each
  // before any lighting, while a shield drawn without the red behind it would leave no red at all.
  const Colour c = Frame().At(kWidth / 2, kHeight / 2);
  EXPECT_GT(c.r, 90);
  EXPECT_GT(c.b, 90);
  EXPECT_LT(c.g, 30);
}

TEST_F(OffscreenScene, CamerasDrawInDepthOrderIntoTheirViewports) {
  engine::Camera* inset = nullptr;
  Build([&](engine::Scene& s) {
    inset = &s.CreateObject("back view").AddComponent<engine::Camera>();
    // The viewport is in fractions of the screen with y running up from the bottom, so 0.75 to 1
    // is the top quarter, where pixel rows are smallest.
    inset->viewport = {0.75f, 0.75f, 0.25f, 0.25f};
    inset->depth = 1;
    inset->clearToSky = false;
    inset->clearColor = {0, 1, 0, 1};
  });
  camera->clearColor = {0, 0, 1, 1};
  camera->depth = 0;
  Pixels frame = Frame();
  // The inset is the top-right quarter of each side.
  EXPECT_TRUE(mt::test::Greenish(frame.At(kWidth - 10, 10)));
  EXPECT_TRUE(mt::test::Bluish(frame.At(kWidth - 10, kHeight - 10)));
  EXPECT_TRUE(mt::test::Bluish(frame.At(10, 10)));
  // An exact area, 80 x 45 = 3600 pixels on the 320x180 target: the inset's clear must not spill
  // outside its viewport.
  EXPECT_EQ(frame.Count(mt::test::Greenish), (kWidth / 4) * (kHeight / 4));

  inset->viewport = {0, 0, 1, 1};
  camera->depth = 2;  // now drawn last, over the other
  // Both cameras now fill the screen, and the later one clears all of it, so no green may remain.
  EXPECT_EQ(Frame().Count(mt::test::Bluish), kWidth * kHeight);
}

TEST_F(OffscreenScene, SkyIsAGradientAndFogSwallowsTheDistance) {
  Build([&](engine::Scene& s) {
    s.renderSettings().skybox = engine::Material::Make("sky", {0.1f, 0.3f, 0.9f, 1});
    Box(s, "far", {0, 0, 200}, {60, 30, 1}, {1, 1, 1, 1});
  });
  camera->clearToSky = true;
  // Tilting the camera up puts the horizon below the middle of the frame, so the samples three
  // quarters down lie far lower in the sky than the one at row 2.
  camera->transform().LookAt({0, 0.3f, 1});
  Pixels frame = Frame();
  const Colour top = frame.At(kWidth / 2, 2), low = frame.At(5, kHeight * 3 / 4);
  EXPECT_GT(top.b, top.r + 80) << "the zenith is the skybox colour";
  EXPECT_GT(low.r, top.r + 40) << "the horizon is paler";
  EXPECT_GT(frame.At(kWidth / 2, kHeight * 3 / 4).r, 240) << "without fog the far box is white";
  // The counter is read before and after one more frame; if it stays the same, the painted sky was
  // reused.
  const int paints = renderer_->renderStats().skyPaints;
  Frame();
  EXPECT_EQ(renderer_->renderStats().skyPaints, paints) << "an unchanged sky is not painted again";

  fx_.scene().renderSettings().skybox->setColor({0.9f, 0.2f, 0.1f, 1});
  EXPECT_GT(Frame().At(kWidth / 2, 2).r, top.r + 80) << "a new zenith colour shows at once";

  auto& settings = fx_.scene().renderSettings();
  settings.fog = true;
  settings.fogColor = {1, 0, 0};
  settings.fogStart = 10;
  // The box is 200 ahead, twice the distance where the fog is complete, so its white must give way
  // entirely to the red fog colour.
  settings.fogEnd = 100;
  frame = Frame();
  EXPECT_TRUE(mt::test::Reddish(frame.At(kWidth / 2, kHeight * 3 / 4))) << "the far box is lost in the fog";
}

TEST_F(OffscreenScene, StaticGeometryIsMergedWithoutChangingThePicture) {
  std::vector<engine::GameObject*> posts;
  // The posts run from x = -8 to 7.6, 0.4 apart and 0.2 wide, all below the camera's height.
  const auto postAt = [](int i) { return glm::vec3(-8.0f + 0.4f * float(i), -1.5f, 12.0f); };
  Build([&](engine::Scene& s) {
    // One material for all the posts, so they can be merged into common draw calls.
    auto shared = engine::Material::Make("fence", {1, 0, 0, 1});
    shared->setUnlit(true);
    for (int i = 0; i < 40; ++i) {
      engine::GameObject& post = Box(s, "post", postAt(i), {0.2f, 1, 0.2f}, {1, 1, 1, 1});
      post.GetComponent<engine::MeshRenderer>()->setMaterial(shared);
      posts.push_back(&post);
    }
  });
  const Pixels first = Frame();
  // Taken from the first frame, before the posts have stood still long enough to be merged.
  const int drawnAlone = renderer_->renderStats().drawCalls;
  // Objects join a batch only after kSettleFrames of rest; the two extra frames make sure that
  // point is passed.
  const Pixels later = Frames(engine::desktop::StaticBatcher::kSettleFrames + 2);
  EXPECT_EQ(renderer_->renderStats().batchedObjects, 40u);
  EXPECT_LT(renderer_->renderStats().drawCalls, drawnAlone);
  // Byte for byte: merging may save draw calls but must not alter a single pixel.
  EXPECT_EQ(later.rgba, first.rgba);

  // Moved, it leaves the batch and shows where it is now; destroyed, it is gone from the batch.
  posts[0]->transform().setPosition({0, 1.5f, 12.0f});
  const Pixels moved = Frame();
  EXPECT_EQ(renderer_->renderStats().batchedObjects, 39u);
  // The other posts stand at y = -1.5, below the camera, so red in the upper half can only be the
  // moved post.
  EXPECT_GT(moved.Count(mt::test::Reddish, 0, 0, kWidth, kHeight / 2), 0);
  const auto view = engine::desktop::MakeCameraView(glm::vec3(0), glm::quat(1, 0, 0, 0), 60.0f,
                                                    float(kWidth) / kHeight, camera->nearClip, camera->farClipPlane);
  const glm::vec3 gone = engine::desktop::ProjectToPixels(view, {0, 0, kWidth, kHeight}, kHeight, postAt(1));
  const auto around = [&](const Pixels& p) {
    // A window of five by five pixels, the upper bounds being exclusive. It is kept this small so
    // the neighbouring post does not count as the destroyed one.
    return p.Count(mt::test::Reddish, int(gone.x) - 2, int(gone.y) - 2, int(gone.x) + 3, int(gone.y) + 3);
  };
  ASSERT_GT(around(moved), 0);
  fx_.scene().Destroy(*posts[1]);
  // One frame lets the removal take effect before the picture that is checked.
  Frame();
  const Pixels after = Frame();
  EXPECT_EQ(renderer_->renderStats().batchedObjects, 38u);
  EXPECT_EQ(around(after), 0);
  // Taking one post out must leave the rest of the batch on screen, so more than half of the red
  // has to remain.
  EXPECT_GT(after.Count(mt::test::Reddish), moved.Count(mt::test::Reddish) / 2);
}

TEST_F(OffscreenScene, MergedSceneryThinsOutInTheFogInWholePieces) {
  // A grove of small posts 64 to 90 m ahead, one mesh of one material as the content code makes
  // its scenery, seen through fog of three depths.
  Build([&](engine::Scene& s) {
    engine::Mesh grove;
    // Ten rows of ten: i = 37 is column 7 of row 3, at x = 7 x 2.5 - 12 = 5.5 and z = 66 + 3 x 2.5
    // = 73.5.
    for (int i = 0; i < 100; ++i)
      grove.Append(*engine::Mesh::Box(glm::vec3(0.8f, 1.6f, 0.8f)),
                   glm::translate(glm::mat4(1), {float(i % 10) * 2.5f - 12.0f, -1.0f, 66.0f + float(i / 10) * 2.5f}));
    engine::GameObject& object = s.CreateObject("grove");
    auto& r = object.AddComponent<engine::MeshRenderer>();
    // All the posts share one mesh on one object, so the batcher counts a single object and
    // thinning has to work inside it.
    r.mesh = std::make_shared<engine::Mesh>(grove);
    r.setMaterial(engine::Material::Make("bark", {1, 0, 0, 1}));
  });
  auto& settings = fx_.scene().renderSettings();
  settings.fog = true;
  settings.fogStart = 10;
  // Draws one frame with the given fog end and returns how many batched indices that frame drew.
  const auto drawnAt = [&](float fogEnd) {
    settings.fogEnd = fogEnd;
    Frame();
    return renderer_->renderStats().batchedIndices;
  };
  // The batch forms in nearly clear air, so later differences in the index count come from the fog
  // end alone.
  drawnAt(2000);
  Frames(engine::desktop::StaticBatcher::kSettleFrames + 2);
  ASSERT_EQ(renderer_->renderStats().batchedObjects, 1u);
  // A box has the same number of indices whatever its size, so this unit box stands for one post.
  const std::size_t perPost = engine::Mesh::Box(glm::vec3(1))->indices.size();
  // With the end at 100 the nearest row of posts is (66 - 10) / 90, about 62%, of the way into the
  // fog and the farthest about 87%, so part of the grove goes. With the end at 60 the whole grove
  // lies beyond it.
  const std::size_t all = drawnAt(2000), thinned = drawnAt(100), fogged = drawnAt(60);
  EXPECT_EQ(all, 100 * perPost) << "clear air: every post";
  EXPECT_LT(thinned, all) << "deep in the fog: some of them";
  EXPECT_GT(thinned, 0u);
  // A remainder would mean that some post was drawn with part of its triangles missing.
  EXPECT_EQ(thinned % perPost, 0u) << "whole posts only";
  EXPECT_EQ(fogged, 0u) << "past the fog's end: none";
}

TEST_F(OffscreenScene, ParticlesShowWhilePlayingAndDieOut) {
  engine::ParticleSystem* fire = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& emitter = s.CreateObject("fire");
    emitter.transform().setPosition(kAhead);
    fire = &emitter.AddComponent<engine::ParticleSystem>();
    fire->kind = engine::ParticleKind::Fire;
    fire->emissionRate = 120;
    fire->lifetime = 0.5f;
  });
  EXPECT_GT(Frames(20).Count(NotBlack), 30);
  EXPECT_TRUE(fire->isPlaying());
  fire->Stop();
  // At 60 frames a second this is a full second, twice the set lifetime, so the last flames born
  // before the stop have gone.
  EXPECT_EQ(Frames(60).Count(NotBlack), 0);
}

TEST_F(OffscreenScene, LabelsFaceTheCameraAndHideBehindThings) {
  engine::GameObject* wall = nullptr;
  Build([&](engine::Scene& s) {
    engine::GameObject& place = s.CreateObject("place");
    place.transform().setPosition(kAhead);
    place.transform().setEulerAngles({0, 90, 0});  // turned away: still read from the camera
    auto& label = place.AddComponent<engine::TextLabel3D>();
    label.text = "1st";
    label.color = {0, 1, 0, 1};
    label.characterSize = 2.0f;
    wall = &Box(s, "wall", {0, 0, 6}, {8, 8, 0.2f}, {1, 0, 0, 1});
    // The wall starts hidden, so the first frame shows the label with nothing in front of it.
    wall->SetActive(false);
  });
  const Pixels frame = Frame();
  const glm::vec2 seen = frame.Centroid(mt::test::Greenish);
  EXPECT_GT(frame.Count(mt::test::Greenish), 80);
  // The label's place is straight ahead, so its letters should centre on the screen; the margin of
  // 12 pixels allows for their uneven shapes.
  EXPECT_NEAR(seen.x, kWidth / 2.0f, 12.0f);
  EXPECT_NEAR(seen.y, kHeight / 2.0f, 12.0f);
  wall->SetActive(true);
  // The wall at z = 6 stands between the camera and the label at z = 10, so the label must respect
  // depth and not be painted over everything.
  EXPECT_EQ(Frame().Count(mt::test::Greenish), 0);
}

}  // namespace
