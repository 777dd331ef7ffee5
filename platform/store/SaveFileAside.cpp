#include "platform/store/SaveFileAside.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>


namespace engine {
namespace {

// SQLite keeps these beside a database under its name. Left behind, a fresh save made at the same
// path would adopt them: SQLite replays a journal into, or deletes it next to, the new file.
constexpr std::array<std::string_view, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
  file += suffix;
  return file;
}

bool Taken(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

std::string LocalStamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return std::string(text.data(), length);
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::chrono::system_clock::time_point when) {
  const std::filesystem::path first = WithSuffix(file, ".corrupt-" + LocalStamp(when));
  std::filesystem::path candidate = first;
  for (int counter = 2; Taken(candidate); ++counter) candidate = WithSuffix(first, "-" + std::to_string(counter));
  return candidate;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
  std::error_code failure;
  std::filesystem::rename(from, to, failure);
  if (failure) error = "cannot move " + from.string() + " aside: " + failure.message();
  return !failure;
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point when, std::string& error) {
  const std::filesystem::path aside = FreeAsideName(file, when);
  // Companions first: if one cannot move, the main file stays where it is and no fresh save is
  // started beside a journal that is not its own.
  for (std::string_view suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = WithSuffix(file, suffix);
    if (Taken(companion) && !Rename(companion, WithSuffix(aside, suffix), error)) return std::nullopt;
  }
  if (!Rename(file, aside, error)) return std::nullopt;
  return aside;
}

}  // namespace engine
