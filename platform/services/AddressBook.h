#pragma once
// The web addresses the game may open (store page, social page, privacy policy). They come
// only from the game's own settings; an empty one opens nothing. Opening runs xdg-open through
// posix_spawn with the address as one argument -- never through a shell.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AddressBook {
 public:
  /// Sets the address kept under `name` (from the settings file); empty clears it.
  void Set(std::string name, std::string address);
  std::string Get(std::string_view name) const;
  /// Opens the address kept under `name`. False when it is empty, not an http(s) address, or
  /// the opener could not be started; the log says which.
  bool Open(std::string_view name);
  /// How many addresses were handed to the opener (for the game's tests and the log).
  int openedCount() const { return opened_; }

  /// True for a plain http:// or https:// address without control characters or spaces.
  static bool IsOpenable(std::string_view address);

 private:
  void ReapOpeners();

  std::map<std::string, std::string, std::less<>> addresses_;
  std::vector<int> openers_;  // pids of xdg-open runs not yet reaped
  int opened_ = 0;
};

}  // namespace engine
