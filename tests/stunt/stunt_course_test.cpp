// The stunt course generator and the shipped courses: each course has what its numbers ask for,
// laid out so a truck on the line can finish it, the same on every run, and the courses get
// harder in order. Bad course data is refused with the file (or folder) and the key named.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "content/common/ContentError.h"
#include "content/stunt/StuntCourseFiles.h"
#include "content/stunt/StuntCourseGenerator.h"
#include "platform/core/Paths.h"
#include "tests/support/EngineFixture.h"

namespace mt::content {
namespace {

using L = StuntCourseLayout;
// Every clearance along the line starts from this: a deck must be at least 1.9 + 0.5 = 2.4 to each
// side, so 4.8 wide, and a stunt object's inner edge must lie farther out than 1.9.
constexpr float kTruckHalfWidth = 1.9f;  // the widest race truck, wheels included

// The courses are read on the first call and kept for the rest of the process, so the tests share
// one list and the returned reference stays valid. If loading throws, the static stays unset and
// the next call tries again.
const std::vector<StuntCourseEntry>& Shipped() {
  static const auto courses = LoadStuntCourses(engine::DataDir() / "stunt");
  return courses;
}

/// The deck under the line at `z`, if any.
const StuntBox* DeckAt(const StuntCourseLayout& t, float z) {
  // Both ends count as deck, so a point on the seam of two decks is covered by both and the one
  // earlier in the list is returned.
  for (const StuntBox& d : t.decks)
    if (std::abs(z - d.centre.z) <= 0.5f * d.size.z) return &d;
  return nullptr;
}

// A gap is stored as its centre along z in `x` and its length in `y`: {110, 20} is open from 100
// to 120. The comparison is strict, so the two edges are not in the gap and must have a deck or a
// pipe under them.
bool InGap(const StuntCourseLayout& t, float z) {
  return std::any_of(t.gaps.begin(), t.gaps.end(), [z](const glm::vec2& g) { return std::abs(z - g.x) < 0.5f * g.y; });
}

bool InPipe(const StuntCourseLayout& t, float z) {
  return std::any_of(t.pipes.begin(), t.pipes.end(),
                     [z](const StuntBox& p) { return std::abs(z - p.centre.z) <= 0.5f * p.size.z; });
}

TEST(StuntCourses, ThereAreTwentyWithWhatTheirNumbersAskFor) {
  // This is a lower bound, so a longer list passes here; the quick play test, though, expects
  // stunt:21 to be refused.
  ASSERT_GE(Shipped().size(), 20u);
  for (std::size_t i = 0; i < Shipped().size(); ++i) {
    SCOPED_TRACE("course " + std::to_string(i + 1));
    const StuntCourseParams& p = Shipped()[i].course;
    const StuntCourseLayout t = GenerateStuntCourse(p);
    // Each gap brings its own take-off ramp, which is listed among the ramps as well as in
    // `takeoffs`: 3 ramps and 2 gaps give 5 ramps and 2 take-offs.
    EXPECT_EQ(t.ramps.size(), std::size_t(p.ramps + p.gaps)) << "kickers and take-off ramps";
    EXPECT_EQ(t.takeoffs.size(), std::size_t(p.gaps));
    EXPECT_EQ(t.gaps.size(), std::size_t(p.gaps));
    EXPECT_EQ(t.bridges.size(), std::size_t(p.bridges));
    EXPECT_EQ(t.pipes.size(), std::size_t(p.pipes));
    EXPECT_EQ(t.banks.size(), std::size_t(p.walls));
    EXPECT_EQ(t.objects.size(), std::size_t(p.objects));
    EXPECT_FALSE(t.fences.empty());
    EXPECT_GT(Shipped()[i].racePrice, 0);
  }
}

TEST(StuntCourses, EveryCourseCanBeFinishedAlongItsLine) {
  for (std::size_t i = 0; i < Shipped().size(); ++i) {
    SCOPED_TRACE("course " + std::to_string(i + 1));
    const StuntCourseLayout t = GenerateStuntCourse(Shipped()[i].course);
    // The walk below begins at the spawn, and `route.back()` needs a point to read, so both are
    // asserted before anything uses them.
    ASSERT_NE(DeckAt(t, t.spawn.z), nullptr) << "the start is on the deck";
    ASSERT_FALSE(t.route.empty());
    EXPECT_GT(t.route.back().z, t.finish.centre.z) << "the line runs through the finish";
    EXPECT_LT(t.finish.centre.z, t.length) << "the finish is before the end barrier";
    // Under every point of the line: a deck wide enough for the truck, a half-pipe, or a gap.
    for (float z = t.spawn.z; z <= t.finish.centre.z; z += 0.5f) {
      // Gaps and half-pipes are passed over before a deck is looked up, because the line may cross
      // them with no deck at all.
      if (InGap(t, z) || InPipe(t, z)) continue;
      const StuntBox* deck = DeckAt(t, z);
      // This has to be an ASSERT: the next check reads through the pointer.
      ASSERT_NE(deck, nullptr) << "a hole in the course at z " << z;
      EXPECT_GE(0.5f * deck->size.x, kTruckHalfWidth + 0.5f) << "a deck too narrow at z " << z;
    }
    for (const glm::vec2& gap : t.gaps) {
      // The far end of a ramp must meet the near edge of the gap. A ramp centred at 95 and 10 long
      // ends at 100, where the gap {110, 20} begins; the 0.01 absorbs float rounding.
      const bool launched = std::any_of(t.takeoffs.begin(), t.takeoffs.end(), [&](const StuntBox& r) {
        return std::abs((r.centre.z + 0.5f * r.size.z) - (gap.x - 0.5f * gap.y)) < 0.01f;
      });
      EXPECT_TRUE(launched) << "the gap at " << gap.x << " starts at the lip of a take-off ramp";
      // The deck is looked for 30 past the far edge: for the gap {110, 20}, at 150.
      EXPECT_NE(DeckAt(t, gap.x + 0.5f * gap.y + 30.0f), nullptr) << "room to land after the gap at " << gap.x;
    }
    for (const StuntBox& o : t.objects)
      EXPECT_GT(std::abs(o.centre.x) - 0.5f * o.size.x, kTruckHalfWidth) << "a stunt object on the line at " << o.centre.z;
    // A wall ride's bank rises clear of the line, from a deck of its whole length, with no fence
    // standing between the deck and the bank.
    for (const StuntBox& b : t.banks) {
      // The sign of x tells the side, so the absolute value holds banks on the left and on the
      // right to the same distance.
      EXPECT_GT(std::abs(b.centre.x), kTruckHalfWidth + 1.0f) << "a bank on the line at " << b.centre.z;
      // The 0.99 keeps both samples just inside the bank's ends, where rounding can't push them
      // off a deck that stops exactly there: a bank 40 long is sampled 19.8 either side of its
      // centre.
      for (const float end : {-0.5f, 0.5f}) {
        EXPECT_NE(DeckAt(t, b.centre.z + 0.99f * end * b.size.z), nullptr) << "a bank without deck at " << b.centre.z;
      }
      // The product of the two x values is positive only when fence and bank are on the same side,
      // so a fence across the deck from the bank is allowed.
      const bool fenced = std::any_of(t.fences.begin(), t.fences.end(), [&](const StuntBox& f) {
        return f.centre.x * b.centre.x > 0.0f && std::abs(f.centre.z - b.centre.z) < 0.5f * b.size.z;
      });
      EXPECT_FALSE(fenced) << "a fence in front of the bank at " << b.centre.z;
    }
    // The catch fence lies under the whole course, below the deck.
    EXPECT_LT(t.catchFence.centre.y + 0.5f * t.catchFence.size.y, L::kDeckHeight - 2.0f);
    // A course runs from z 0 to its length, and the net has to reach both ends.
    EXPECT_LE(t.catchFence.centre.z - 0.5f * t.catchFence.size.z, 0.0f);
    EXPECT_GE(t.catchFence.centre.z + 0.5f * t.catchFence.size.z, t.length);
    EXPECT_GT(0.5f * t.catchFence.size.x, 0.5f * L::kDeckWidth + 20.0f);
  }
}

TEST(StuntCourses, TheFirstAreGentleAndTheyGetHarderInOrder) {
  const auto& c = Shipped();
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(c[i].course.gaps, 0) << "no gap on course " << i + 1;
    EXPECT_EQ(c[i].course.bridges, 0) << "no narrow bridge on course " << i + 1;
  }
  for (std::size_t i = 1; i < c.size(); ++i) {
    SCOPED_TRACE("course " + std::to_string(i + 1));
    const StuntCourseParams &a = c[i - 1].course, &b = c[i].course;
    // Only the sum must not fall, so kinds may be traded between neighbours: 3 ramps and 1 gap may
    // be followed by 2 ramps and 2 gaps. Stunt objects are left out because they are compared on
    // their own.
    const int obstaclesA = a.ramps + a.gaps + a.bridges + a.pipes + a.walls;
    const int obstaclesB = b.ramps + b.gaps + b.bridges + b.pipes + b.walls;
    EXPECT_GE(obstaclesB, obstaclesA);
    EXPECT_GE(b.objects, a.objects);
    EXPECT_LE(b.objectInset, a.objectInset) << "stunt objects come closer to the line";
    // The gap length says nothing about a course without gaps, so it is compared only where both
    // neighbours have some; the bridge width below is treated likewise.
    if (a.gaps > 0 && b.gaps > 0) {
      EXPECT_GE(b.gapLength, a.gapLength);
    }
    if (a.bridges > 0 && b.bridges > 0) {
      EXPECT_LE(b.bridgeWidth, a.bridgeWidth);
    }
    EXPECT_GE(c[i].racePrice, c[i - 1].racePrice);
  }
  const StuntCourseParams& last = c.back().course;
  EXPECT_GT(last.gaps, 0);
  EXPECT_GT(last.bridges, 0);
  EXPECT_GT(last.pipes, 0);
  EXPECT_GT(last.walls, 0);
}

TEST(StuntCourses, TheSameNumbersGiveTheSameCourse) {
  // The last course is the one required above to have gaps, bridges, pipes and walls, so the
  // comparison covers all of those.
  const StuntCourseParams& p = Shipped().back().course;
  const StuntCourseLayout a = GenerateStuntCourse(p), b = GenerateStuntCourse(p);
  ASSERT_EQ(a.decks.size(), b.decks.size());
  for (std::size_t i = 0; i < a.decks.size(); ++i) EXPECT_EQ(a.decks[i].centre, b.decks[i].centre);
  ASSERT_EQ(a.objects.size(), b.objects.size());
  for (std::size_t i = 0; i < a.objects.size(); ++i) EXPECT_EQ(a.objects[i].centre, b.objects[i].centre);
  StuntCourseParams other = p;
  other.seed += 1;
  const StuntCourseLayout c = GenerateStuntCourse(other);
  bool differs = false;
  // The two seeds may give different numbers of decks, so the loop stops at the shorter list and
  // the count itself is compared afterwards.
  for (std::size_t i = 0; i < std::min(a.decks.size(), c.decks.size()); ++i)
    differs = differs || a.decks[i].centre != c.decks[i].centre || a.decks[i].size != c.decks[i].size;
  EXPECT_TRUE(differs || a.decks.size() != c.decks.size()) << "another seed orders the sections otherwise";
}

TEST(StuntCourses, BadCourseDataNamesTheFileAndKey) {
  // Each text breaks one rule: a gap length with no gaps, no `ramps`, a `loops` count, and an
  // empty list. The third gives `ramps` as 0 so that its absence is not what gets reported.
  // Courses are numbered from 0 in the messages.
  const struct {
    const char* json;
    const char* key;
  } cases[] = {
      {R"({"courses": [{"price": 500, "seed": 1, "flats": 1, "ramps": 1, "gapLength": 40}]})", "courses[0].gapLength"},
      {R"({"courses": [{"price": 500, "seed": 1, "flats": 1}]})", "courses[0].ramps"},
      {R"({"courses": [{"price": 500, "seed": 1, "flats": 1, "ramps": 0, "loops": 2}]})", "courses[0].loops"},
      {R"({"courses": []})", "no stunt course"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    test::TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(dir / "courses.json") << c.json;
    try {
      LoadStuntCourses(dir.path());
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      // Looking for the folder's path accepts a message that names either the folder or the file
      // in it.
      EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace mt::content
