#pragma once
// A test that plays as a fresh run of the program: the run-wide values start where a start of
// the program puts them, and what the test leaves in them is cleared again when it ends.
#include "startup/RunWide.h"

namespace mt::test {

class FreshRun {
 public:
  FreshRun() { RunWide().Reset(); }
  ~FreshRun() { RunWide().Reset(); }
  FreshRun(const FreshRun&) = delete;
  FreshRun& operator=(const FreshRun&) = delete;
};

}  // namespace mt::test
