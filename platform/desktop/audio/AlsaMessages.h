#pragma once
// ALSA prints its own errors straight to stderr -- eight lines of configuration trouble on a
// machine without a sound card, before SDL reports the one failure that matters. While this is
// held, those messages go to the game's debug log instead (MT_LOG=debug shows them). Where ALSA
// is not installed there is nothing to quieten and this does nothing.

namespace engine::desktop {

class AlsaMessages {
 public:
  /// Catches ALSA's messages from now on.
  AlsaMessages();
  /// Logs what is left and gives ALSA its own printing back.
  ~AlsaMessages();
  AlsaMessages(const AlsaMessages&) = delete;
  AlsaMessages& operator=(const AlsaMessages&) = delete;

  /// Writes the messages caught so far to the debug log. ALSA may speak from SDL's audio
  /// threads; the log is written from the thread that calls this.
  void Flush();

 private:
  void* library_ = nullptr;
  void* setHandler_ = nullptr;
};

}  // namespace engine::desktop
