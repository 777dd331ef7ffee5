#pragma once
// The few numbers a stunt course is generated from (data/stunt/courses.json), and what the
// generator makes of them.
namespace mt::content {

struct StuntCourseParams {
  int seed = 1;          // orders the sections
  int flats = 2;         // plain stretches of deck, where the stunt objects stand
  int ramps = 1;         // kickers across the deck
  int gaps = 0;          // breaks in the deck, jumped from a take-off ramp
  float gapLength = 6.0f;
  int bridges = 0;       // narrow decks without fences
  float bridgeWidth = 8.0f;
  float bridgeLength = 30.0f;
  int pipes = 0;         // half-pipe channels
  int walls = 0;         // wall rides: a banked wall along one side of the deck
  int objects = 2;       // marked stunt objects beside the line
  float objectInset = 5.0f;  // how far from the middle of the deck they stand
  /// The pace the computer driver keeps on this course, km/h.
  float cruiseSpeed = 70.0f;
};

}  // namespace mt::content
