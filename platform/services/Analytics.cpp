/*
 * Turns each event into a timestamped line appended to a log file, and keeps the newest ones in
 * memory. Send cleans the text first, so file and memory hold the same wording, and a failed write
 * does not keep the event out of memory.
 */
#include "platform/services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace engine {
namespace {

/// One event is one line of the log: control characters would split or garble it.
std::string OneLine(std::string_view event) {
  std::string line(event);
  // The cast keeps UTF-8 bytes, which are negative where char is signed, from being blanked.
  for (char& ch : line)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = ' ';
  return line;
}

}  // namespace

Analytics::Analytics(Scene& /*scene*/) : file_(DefaultFile()) {}

std::filesystem::path Analytics::DefaultFile() { return XdgDir("XDG_STATE_HOME", ".local/state") / "analytics.log"; }

void Analytics::setFile(std::filesystem::path file) {
  file_ = std::move(file);
  // A new file may earn its own warning.
  warned_ = false;
}

std::string IsoUtcTimestamp(std::chrono::system_clock::time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  // tm_year counts from 1900 and tm_mon from 0, so May 2024 arrives as 124 and 4. Times before
  // 1970 can give negative milliseconds, printed as 000.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis < 0 ? 0 : millis));
  return text;
}

void Analytics::Send(std::string_view event) {
  std::string line = OneLine(event);
  log::Debug("analytics: ", line);
  if (!file_.empty() && !Append(line) && !warned_) {
    warned_ = true;
    log::Warn("cannot append analytics events to ", file_, "; they are kept in memory only");
  }
  recent_.push_back(std::move(line));
  // The 65th event pushes out the first.
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

bool Analytics::Append(const std::string& event) const {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app);
  out << IsoUtcTimestamp(std::chrono::system_clock::now()) << ' ' << event << '\n';
  // Flushing now lets a write error show in the stream state returned below.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace engine
