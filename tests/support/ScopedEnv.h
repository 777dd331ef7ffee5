#pragma once
// An environment variable set (or unset) for the life of a test, its old value put back after.
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace mt::test {

class ScopedEnv {
 public:
  /// Sets `name` to `value`; std::nullopt unsets it.
  ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) const {
    if (value) setenv(name_.c_str(), value->c_str(), 1);
    else unsetenv(name_.c_str());
  }

  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace mt::test
