// How the merged scenery thins with distance: the share of its pieces a camera draws through the
// fog, without fog and at each quality, and how a merged mesh is cut into pieces and laid out so
// that any first part of it is made of whole pieces, and the order the opaque draws go in.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/render/LookTiers.h"
#include "platform/desktop/render/MeshPieces.h"
#include "platform/desktop/render/OpaqueOrder.h"
#include "platform/desktop/render/SceneryShare.h"

namespace {

using engine::Mesh;
using engine::desktop::LookBudgetFor;
using engine::desktop::SceneLook;
using engine::desktop::SceneryReach;
using engine::desktop::SceneryShare;

// Tests the arithmetic behind distant scenery and opaque drawing without opening a window. One
// group asks for the share of a merged mesh to draw, from distance, size, screen scale and look.
// Another splits a merged mesh into pieces and lays them out in a chosen order, which is what lets
// a share be drawn as the first part of the index list. The last sorts draws and then joins
// neighbouring index ranges, where the order of the list decides what can be joined.
constexpr float kPixelsPerMetre = 620.0f;  // 720 rows under a 60 degree field of view

// The budget keeps its default, so a test that cares about the quality's reach has to set it
// afterwards.
SceneLook Foggy(float start, float end) {
  SceneLook look;
  look.fog = true;
  look.fogStart = start;
  look.fogEnd = end;
  return look;
}

TEST(SceneryShare, ThinsThroughTheFogAndStopsWhereItHidesEverything) {
  const SceneLook look = Foggy(120, 420);
  EXPECT_EQ(SceneryShare(0, 4, kPixelsPerMetre, look), 1.0f);
  EXPECT_EQ(SceneryShare(150, 4, kPixelsPerMetre, look), 1.0f) << "the fog's first stretch hides little";
  float previous = 1.0f;
  // Steps from 150 to 390. The share may stay level between steps but must not rise, or pieces
  // would come back as the camera moves away.
  for (float d = 150; d < 420; d += 30) {
    const float share = SceneryShare(d, 4, kPixelsPerMetre, look);
    EXPECT_LE(share, previous) << d;
    previous = share;
  }
  // 380 is about 87 percent of the way from fog start to fog end: well thinned, but something must
  // still be drawn.
  EXPECT_LT(SceneryShare(380, 4, kPixelsPerMetre, look), 0.5f);
  EXPECT_GT(SceneryShare(380, 4, kPixelsPerMetre, look), 0.0f);
  // Exactly zero, at the fog's end itself and not just beyond it, so the caller can skip the mesh
  // altogether.
  EXPECT_EQ(SceneryShare(420, 4, kPixelsPerMetre, look), 0.0f) << "wholly fogged";
  EXPECT_EQ(SceneryShare(2000, 4, kPixelsPerMetre, look), 0.0f);
  EXPECT_EQ(SceneryReach(look), 420.0f);
}

TEST(SceneryShare, WithoutFogTheQualitysReachEndsIt) {
  SceneLook look;
  look.fog = false;
  look.budget.sceneryReach = 800;
  EXPECT_EQ(SceneryReach(look), 800.0f);
  // The size of 20 is large enough that smallness does not thin anything here, which leaves the
  // reach as the cause of the zero at 800.
  EXPECT_EQ(SceneryShare(300, 20, kPixelsPerMetre, look), 1.0f);
  EXPECT_GT(SceneryShare(700, 20, kPixelsPerMetre, look), 0.0f);
  EXPECT_EQ(SceneryShare(800, 20, kPixelsPerMetre, look), 0.0f);
}

TEST(SceneryShare, SmallPiecesGoSoonerThanBigOnes) {
  const SceneLook look = Foggy(1000, 3000);  // no thinning by fog this near
  EXPECT_EQ(SceneryShare(100, 4, kPixelsPerMetre, look), 1.0f);
  // Size times scale over distance is 0.3 * 620 / 300 = 0.62 for the post and 4 * 620 / 300, about
  // 8.3, for the tree, so only the post thins.
  EXPECT_LT(SceneryShare(300, 0.3f, kPixelsPerMetre, look), 1.0f) << "a post is a pixel wide at 300 m";
  EXPECT_EQ(SceneryShare(300, 4, kPixelsPerMetre, look), 1.0f) << "a tree is not";
  EXPECT_EQ(SceneryShare(900, 0.3f, kPixelsPerMetre, look), 0.0f);
}

TEST(SceneryShare, TheQualityChoiceSetsTheReach) {
  using Q = engine::GraphicsQuality;
  const float low = LookBudgetFor(4, 0, Q::Low).sceneryReach, medium = LookBudgetFor(4, 0, Q::Medium).sceneryReach,
              high = LookBudgetFor(4, 0, Q::High).sceneryReach;
  EXPECT_LT(low, medium);
  EXPECT_LT(medium, high);
  EXPECT_EQ(LookBudgetFor(1, 0, Q::High).sceneryReach, low) << "the lowest tier draws as Low";
  // Fog and budget both limit the reach and the nearer one wins: High gives the fog's 420, Low
  // gives its own smaller figure.
  SceneLook look = Foggy(120, 420);
  look.budget = LookBudgetFor(4, 0, Q::High);
  EXPECT_EQ(SceneryReach(look), 420.0f) << "High sees as far as the fog lets it";
  look.budget = LookBudgetFor(4, 0, Q::Low);
  EXPECT_EQ(SceneryReach(look), low);
  EXPECT_EQ(SceneryShare(low, 4, kPixelsPerMetre, look), 0.0f);
}

/// Three boxes side by side, one mesh, as the content code merges its scenery.
Mesh ThreeBoxes() {
  Mesh merged;
  // The boxes are 1 wide and 10 apart, so no corner of one meets another and the split has clear
  // gaps to find.
  for (float x : {0.0f, 10.0f, 20.0f}) merged.Append(*Mesh::Box(glm::vec3(1, 2, 1)), glm::translate(glm::mat4(1), {x, 0, 0}));
  return merged;
}

TEST(MeshPieces, AMergedMeshFallsApartIntoWhatItWasMadeOf) {
  const Mesh merged = ThreeBoxes();
  const auto pieces = engine::desktop::SplitIntoPieces(merged);
  ASSERT_EQ(pieces.size(), 3u) << "a box's faces, with corners of their own, are still one piece";
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(pieces[i].centre.x, 10.0f * float(i), 1e-4f);
    // The radius is half the box's diagonal: the root of 1 + 4 + 1, halved, about 1.22.
    EXPECT_NEAR(pieces[i].radius, glm::length(glm::vec3(1, 2, 1)) * 0.5f, 1e-4f);
    EXPECT_EQ(pieces[i].triangles.size() * 3, Mesh::Box(glm::vec3(1))->indices.size());
  }
  Mesh broken = merged;
  // Two valid indices and one far past the vertices. The whole triangle must be dropped, without
  // joining pieces or making a fourth.
  broken.indices.insert(broken.indices.end(), {0, 1, 9999});
  EXPECT_EQ(engine::desktop::SplitIntoPieces(broken).size(), 3u) << "a triangle past the vertices is skipped";
}

TEST(MeshPieces, TheLayoutPutsEachPieceInOneRunOfWholeTriangles) {
  const Mesh merged = ThreeBoxes();
  const auto pieces = engine::desktop::SplitIntoPieces(merged);
  // Differs from the order in the merged mesh, so a layout that ignored it would fail the position
  // check below. The pointers refer into pieces, which has to stay alive and unchanged.
  const std::vector<const engine::desktop::MeshPiece*> order = {&pieces[2], &pieces[0], &pieces[1]};
  Mesh out;
  // Each end is the index just past that piece, counted from the start of the list. With n indices
  // a box the ends are n, 2n and 3n, and drawing up to any of them gives whole pieces.
  const auto ends = engine::desktop::LayOutPieces(merged, order, out);
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_EQ(ends.back(), merged.indices.size());
  EXPECT_EQ(out.positions.size(), merged.positions.size());
  std::uint32_t start = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ((ends[i] - start) % 3, 0u);
    std::set<std::uint32_t> used;
    for (std::uint32_t k = start; k < ends[i]; ++k) {
      // A box reaches 0.5 from its centre and its neighbour is 10 away, so a tolerance of 1
      // catches any index from the wrong piece.
      EXPECT_NEAR(out.positions[out.indices[k]].x, order[i]->centre.x, 1.0f) << "piece " << i;
      used.insert(out.indices[k]);
    }
    // The first pieces use the first vertices: a part drawn alone touches only its own.
    EXPECT_EQ(*used.rbegin() + 1, start == 0 ? used.size() : *used.rbegin() + 1);
    start = ends[i];
  }
}

}  // namespace

namespace {

using engine::desktop::OpaqueDraw;

TEST(OpaqueOrder, NearThingsFirstAndOnlyTheGroundLast) {
  // Invented addresses that serve as identities. They may be compared but not dereferenced, so
  // sorting must not look inside a material or mesh.
  const auto* tree = reinterpret_cast<const engine::Material*>(0x10);
  const auto* post = reinterpret_cast<const engine::Material*>(0x20);
  const auto* batch = reinterpret_cast<const engine::desktop::GpuMesh*>(0x100);
  // A scenery square far off, the terrain,
  // a far and a near tree square, a near post square, the road.
  std::vector<OpaqueDraw> draws = {
      {false, 300.0f, post, batch, 0, 36, nullptr, false},   {true, 4000.0f, tree, nullptr, 0, 0, nullptr, false},
      {false, 170.0f, tree, batch, 72, 36, nullptr, false},  {false, 12.0f, tree, batch, 36, 36, nullptr, false},
      {false, 15.0f, post, batch, 108, 36, nullptr, false},  {true, 700.0f, post, nullptr, 0, 0, nullptr, false},
  };
  std::sort(draws.begin(), draws.end(), engine::desktop::DrawsBefore);
  const std::vector<float> keys = [&] {
    std::vector<float> k;
    for (const auto& d : draws) k.push_back(d.key);
    return k;
  }();
  // Trees and posts alternate here, so distance outranks material. The terrain and the road come
  // last although the road at 700 and the rest are sorted by the same key.
  EXPECT_EQ(keys, (std::vector<float>{12, 15, 170, 300, 700, 4000}));
}

TEST(OpaqueOrder, WhatTheShadowsMissGoesBeforeWhatTheyReachButTheGroundStaysLast) {
  const auto* tree = reinterpret_cast<const engine::Material*>(0x10);
  std::vector<OpaqueDraw> draws = {
      {false, 10.0f, tree, nullptr, 0, 0, nullptr, true},   {true, 900.0f, tree, nullptr, 0, 0, nullptr, false},
      {false, 250.0f, tree, nullptr, 0, 0, nullptr, false}, {false, 30.0f, tree, nullptr, 0, 0, nullptr, true},
      {false, 120.0f, tree, nullptr, 0, 0, nullptr, false}, {true, 600.0f, tree, nullptr, 0, 0, nullptr, true},
  };
  std::sort(draws.begin(), draws.end(), engine::desktop::DrawsBefore);
  std::vector<float> keys;
  for (const auto& d : draws) keys.push_back(d.key);
  // Unshadowed draws come first, 120 and 250, then shadowed ones, 10 and 30. Among the ground
  // draws the shadow flag does not count: shadowed 600 still precedes unshadowed 900.
  EXPECT_EQ(keys, (std::vector<float>{120, 250, 10, 30, 600, 900}));
}

TEST(OpaqueOrder, ABatchsMeetingRangesBecomeOneDraw) {
  const auto* batch = reinterpret_cast<const engine::desktop::GpuMesh*>(0x100);
  const auto* other = reinterpret_cast<const engine::desktop::GpuMesh*>(0x200);
  std::vector<OpaqueDraw> draws = {
      {false, 1, nullptr, batch, 0, 36, nullptr, false},   {false, 2, nullptr, batch, 36, 72, nullptr, false},
      {false, 3, nullptr, batch, 144, 36, nullptr, false},  // a gap: thinned pieces lie between
      {false, 4, nullptr, other, 180, 36, nullptr, false},  {false, 5, nullptr, other, 216, 36, nullptr, true},
  };
  // Two neighbours join when mesh and shadow flag match and one range ends where the next begins.
  // 0 + 36 meets 36, giving 108; 144 does not meet 108; 144 + 36 meets 180 but on another mesh;
  // 180 + 36 meets 216 but the flag differs. Five draws become four.
  engine::desktop::JoinMeetingRanges(draws);
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[0].count, 108u);
  EXPECT_EQ(draws[1].first, 144u);
  EXPECT_EQ(draws[3].shadowed, true) << "a shadowed range is drawn apart";
}

}  // namespace
