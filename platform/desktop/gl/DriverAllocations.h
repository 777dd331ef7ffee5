#pragma once
// The GL driver keeps allocations of its own -- at context creation, and when it compiles a
// shader variant at the first draw that needs it (Mesa's software rasteriser keeps pointers to
// them in JIT memory a leak checker cannot see). They are the driver's business, not leaks of
// the game's: in sanitizer builds the leak checker looks away while the driver works. In other
// builds this is nothing.
#if defined(__SANITIZE_ADDRESS__)
#define MT_PAUSE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MT_PAUSE_LEAK_CHECK 1
#endif
#endif
#ifdef MT_PAUSE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::desktop {

class DriverAllocations {
 public:
#ifdef MT_PAUSE_LEAK_CHECK
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  DriverAllocations() = default;
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

/// A draw call (or anything else that may make the driver compile).
template <class Call>
void DriverCall(Call&& call) {
  [[maybe_unused]] DriverAllocations driver;
  call();
}

}  // namespace engine::desktop
