/*
 * Queues one notice per topic and shows them in turn, holding each start time back until Showing
 * first returns that notice.
 */
#include "platform/services/PlayerNotices.h"

#include <algorithm>

namespace engine {

void PlayerNotices::Post(std::string_view topic, std::string text) {
  if (std::find(topics_.begin(), topics_.end(), topic) != topics_.end()) return;
  topics_.emplace_back(topic);
  waiting_.push_back({std::move(text), std::nullopt});
}

std::string_view PlayerNotices::Showing(double unscaledNow) {
  // A notice first shown at 10.0 goes at 18.0; the next has no start time yet, so the loop stops
  // there.
  while (!waiting_.empty() && waiting_.front().shownSince && unscaledNow - *waiting_.front().shownSince >= kShowSeconds)
    waiting_.erase(waiting_.begin());
  if (waiting_.empty()) return {};
  Notice& current = waiting_.front();
  if (!current.shownSince) current.shownSince = unscaledNow;
  return current.text;
}

}  // namespace engine
