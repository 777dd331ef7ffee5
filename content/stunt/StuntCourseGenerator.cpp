#include "content/stunt/StuntCourseGenerator.h"

#include <algorithm>
#include <cmath>

#include "content/track/TrackRandom.h"

namespace mt::content {
namespace {

using L = StuntCourseLayout;

enum class Section { Flat, Ramp, Gap, Bridge, Pipe, Wall };

constexpr float kStartDeck = 40.0f;
constexpr float kFlatDeck = 40.0f;
constexpr float kRampDeck = 45.0f;     // a kicker 12 m in, then room to land
constexpr float kKickerLength = 10.0f;
constexpr float kKickerHeight = 1.0f;
constexpr float kRunUp = 35.0f;        // deck before a take-off ramp's end
constexpr float kTakeoffLength = 12.0f;
constexpr float kTakeoffHeight = 1.4f;
constexpr float kLanding = 35.0f;      // deck after a gap: the truck lands well inside it
constexpr float kBridgeApproach = 15.0f;
constexpr float kPipeLength = 50.0f;
constexpr float kWallRideLength = 60.0f;
constexpr float kFinishDeck = 45.0f;
constexpr float kFinishAt = 15.0f;     // the line, into the last deck
constexpr float kRouteStep = 8.0f;
constexpr float kCatchMargin = 40.0f;  // the catch fence reaches this far beyond the course
constexpr float kPillarStep = 20.0f;

struct Builder {
  StuntCourseLayout out;
  float z = 0.0f;  // where the next piece starts
  /// Stretches of full-width deck where stunt objects may stand: (start z, end z).
  std::vector<glm::vec2> objectRoom;

  /// A deck piece; `openSide` (-1 or 1) leaves that edge without its fence.
  void Deck(float length, float width = L::kDeckWidth, bool fenced = true, float openSide = 0.0f) {
    const float top = L::kDeckHeight;
    const StuntBox deck{{0.0f, top - 0.5f * L::kDeckThickness, z + 0.5f * length}, {width, L::kDeckThickness, length}};
    out.decks.push_back(deck);
    if (fenced)
      for (float side : {-1.0f, 1.0f})
        if (side != openSide)
          out.fences.push_back({{side * (0.5f * width - 0.15f), top + 0.5f * L::kFenceHeight, z + 0.5f * length},
                                {0.3f, L::kFenceHeight, length}});
    for (float at = z; at <= z + length; at += kPillarStep)
      for (float side : {-1.0f, 1.0f}) out.pillars.push_back({side * (0.5f * width - 1.0f), 0.0f, at});
    z += length;
  }
  void Ramp(float startZ, float length, float height, bool takeoff) {
    const StuntBox ramp{{0.0f, L::kDeckHeight, startZ + 0.5f * length}, {L::kDeckWidth - 0.6f, height, length}};
    out.ramps.push_back(ramp);
    if (takeoff) out.takeoffs.push_back(ramp);
  }

  void Flat() {
    objectRoom.push_back({z + 5.0f, z + kFlatDeck - 5.0f});
    Deck(kFlatDeck);
  }
  void Kicker() {
    Ramp(z + 12.0f, kKickerLength, kKickerHeight, false);
    Deck(kRampDeck);
  }
  void Gap(float gapLength) {
    Ramp(z + kRunUp - kTakeoffLength, kTakeoffLength, kTakeoffHeight, true);
    Deck(kRunUp);
    out.gaps.push_back({z + 0.5f * gapLength, gapLength});
    z += gapLength;
    Deck(kLanding);
  }
  void Bridge(float width, float length) {
    Deck(kBridgeApproach);
    const std::size_t first = out.decks.size();
    Deck(length, width, false);
    out.bridges.push_back(out.decks[first]);
    Deck(kBridgeApproach);
  }
  /// A deck with a banked wall instead of a fence on one side (the sides take turns): the line
  /// runs straight past it, a player may ride up it.
  void WallRide() {
    const float side = out.banks.size() % 2 == 0 ? 1.0f : -1.0f;
    out.banks.push_back({{side * L::kBankLip, L::kDeckHeight, z + 0.5f * kWallRideLength},
                         {L::kBankRadius, L::kBankRadius, kWallRideLength}});
    Deck(kWallRideLength, L::kDeckWidth, true, side);
  }
  void Pipe() {
    out.pipes.push_back({{0.0f, L::kDeckHeight, z + 0.5f * kPipeLength}, {L::kPipeFloor, L::kPipeRadius, kPipeLength}});
    for (float at = z; at <= z + kPipeLength; at += kPillarStep)
      for (float side : {-1.0f, 1.0f}) out.pillars.push_back({side * 0.5f * L::kPipeFloor, 0.0f, at});
    z += kPipeLength;
  }
};

std::vector<Section> SectionOrder(const StuntCourseParams& p, TrackRandom& random) {
  std::vector<Section> order;
  order.insert(order.end(), std::size_t(std::max(p.flats, 0)), Section::Flat);
  order.insert(order.end(), std::size_t(std::max(p.ramps, 0)), Section::Ramp);
  order.insert(order.end(), std::size_t(std::max(p.gaps, 0)), Section::Gap);
  order.insert(order.end(), std::size_t(std::max(p.bridges, 0)), Section::Bridge);
  order.insert(order.end(), std::size_t(std::max(p.pipes, 0)), Section::Pipe);
  order.insert(order.end(), std::size_t(std::max(p.walls, 0)), Section::Wall);
  // Fisher-Yates on the seeded draws: the same order on every machine.
  for (int i = int(order.size()) - 1; i > 0; --i) std::swap(order[std::size_t(i)], order[std::size_t(random.Pick(0, i))]);
  return order;
}

/// Stunt objects in pairs beside the line, spread over the flat stretches (the start deck too).
void PlaceObjects(Builder& b, const StuntCourseParams& p, TrackRandom& random) {
  if (b.objectRoom.empty() || p.objects <= 0) return;
  const float inset = std::clamp(p.objectInset, 3.2f, 0.5f * L::kDeckWidth - 1.2f);
  for (int i = 0; i < p.objects; ++i) {
    const glm::vec2 room = b.objectRoom[std::size_t(i) % b.objectRoom.size()];
    const int rank = i / int(b.objectRoom.size());  // objects already in this stretch
    const float along = room.x + std::fmod(7.0f * float(rank) + random.Range(0.0f, 4.0f), room.y - room.x);
    const float side = (i % 2 == 0) ? -1.0f : 1.0f;
    b.out.objects.push_back({{side * inset, L::kDeckHeight + 0.7f, along}, {1.4f, 1.4f, 1.4f}});
  }
}

void PlaceRoute(StuntCourseLayout& out, float endZ) {
  for (float z = out.spawn.z + kRouteStep; z <= endZ; z += kRouteStep) out.route.push_back({0.0f, L::kDeckHeight, z});
}

}  // namespace

StuntCourseLayout GenerateStuntCourse(const StuntCourseParams& p) {
  TrackRandom random(std::uint32_t(p.seed));
  Builder b;
  b.objectRoom.push_back({20.0f, kStartDeck - 4.0f});
  b.Deck(kStartDeck);
  for (Section s : SectionOrder(p, random)) {
    switch (s) {
      case Section::Flat: b.Flat(); break;
      case Section::Ramp: b.Kicker(); break;
      case Section::Gap: b.Gap(p.gapLength); break;
      case Section::Bridge: b.Bridge(p.bridgeWidth, p.bridgeLength); break;
      case Section::Pipe: b.Pipe(); break;
      case Section::Wall: b.WallRide(); break;
    }
  }
  const float finishZ = b.z + kFinishAt;
  b.Deck(kFinishDeck);
  StuntCourseLayout& out = b.out;
  out.length = b.z;
  out.fences.push_back({{0.0f, L::kDeckHeight + 0.5f * L::kFenceHeight, b.z - 0.15f}, {L::kDeckWidth, L::kFenceHeight, 0.3f}});
  out.finish = {{0.0f, L::kDeckHeight + 4.0f, finishZ}, {L::kDeckWidth, 8.0f, 2.0f}};
  out.spawn = {0.0f, L::kDeckHeight + 0.3f, 10.0f};
  const float halfSpan = 0.5f * L::kDeckWidth + kCatchMargin;
  out.catchFence = {{0.0f, 0.5f, 0.5f * out.length}, {2.0f * halfSpan, 1.0f, out.length + 2.0f * kCatchMargin}};
  PlaceObjects(b, p, random);
  PlaceRoute(out, finishZ + 12.0f);
  return out;
}

}  // namespace mt::content
