#pragma once
// The driving HUD as the race actors see it: the labels and nitro controls their laps,
// checkpoints, pickups and burns change. The scene manager owns the widgets and decides how
// each report shows; a widget the scene lacks is its concern, not the truck's.
#include <memory>
#include <optional>
#include <string>

namespace engine {
struct AudioClip;
}

namespace mt {

class RaceHud {
 public:
  /// Writes the lap label: lap `lap` of `laps`, in the player's language ("Laps:1/3").
  virtual void ShowLaps(int lap, int laps) = 0;
  /// Writes the checkpoint label as checkpoints are passed ("Check Points: 1/6"), in the player's
  /// language.
  virtual void ShowCheckpoints(int passed, int checkpoints) = 0;
  /// Writes the checkpoint label as an event starts ("Check Points :0/6"), in the player's language.
  virtual void ShowStartCheckpoints(int passed, int checkpoints) = 0;
  /// Shows the finish sign as the race ends for the player.
  virtual void ShowFinishSign() = 0;

  /// The nitro gauge: the charges left, drained a step at a time by a burn; nothing when the
  /// scene has no gauge (a burn then ends at once).
  virtual std::optional<float> NitroGauge() const = 0;
  virtual void SetNitroGauge(float charges) = 0;
  /// Lets the nitro button take presses, or not.
  virtual void EnableNitroButton(bool usable) = 0;
  /// Shows or hides the nitro sign beside the button.
  virtual void ShowNitroSign(bool shown) = 0;
  /// Shows or hides the hand that teaches the nitro button.
  virtual void ShowNitroHint(bool shown) = 0;
  /// A burn starts: its sound plays (none: the truck plays its own) and the camera eases out
  /// until the burn ends.
  virtual void NitroBurnStarts(std::shared_ptr<engine::AudioClip> sound) = 0;
  /// One step of a burn: the burn effects show (the speed lines only when `speedLines`) and the
  /// button takes no presses.
  virtual void NitroBurnStep(bool speedLines) = 0;
  /// The burn is over: sound and effects stop; with no charge left the sign and hint go too,
  /// else the button takes presses again.
  virtual void NitroBurnEnds(bool chargesLeft) = 0;

 protected:
  ~RaceHud() = default;
};

}  // namespace mt
