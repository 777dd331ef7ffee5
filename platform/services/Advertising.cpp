/*
 * Remembers which banners the game has asked for and, on each Poll, lowers the raised request
 * flags in the store, answering them only with debug lines.
 */
#include "platform/services/Advertising.h"

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"

namespace engine {

void Advertising::ShowBanner() {
  banner_ = true;
  log::Debug("advertising: banner asked for; the desktop shows none");
}

void Advertising::HideBanner() {
  banner_ = false;
  log::Debug("advertising: banner hidden");
}

void Advertising::ShowRectangle() {
  rectangle_ = true;
  log::Debug("advertising: rectangle banner asked for; the desktop shows none");
}

void Advertising::HideRectangle() {
  rectangle_ = false;
  log::Debug("advertising: rectangle banner hidden");
}

// An empty key counts as not raised, and any nonzero value as raised. Writing 0 back means a
// request is taken once, however often it was raised between polls.
bool Advertising::TakeFlag(const std::string& key) {
  if (key.empty() || store().GetInt(key) == 0) return false;
  store().SetInt(key, 0);
  return true;
}

void Advertising::Poll() {
  if (TakeFlag(flags_.pause)) log::Debug("advertising: full-screen advert after the pause; none on the desktop");
  if (TakeFlag(flags_.levelComplete)) log::Debug("advertising: full-screen advert at the event's end; none on the desktop");
  if (TakeFlag(flags_.reward)) {
    log::Debug("advertising: rewarded advert for ", reward_, " asked for; none on the desktop, nothing paid");
    // Reset only after the log line has used the amount.
    reward_ = 0;
  }
}

}  // namespace engine
