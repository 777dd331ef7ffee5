/*
 * Keeps web addresses by name and hands one to xdg-open as a child process. Open turns away unset
 * and unsuitable addresses before it spawns anything; each successful start is counted, and its
 * pid is kept until ReapOpeners finds the child finished.
 */
#include "platform/services/AddressBook.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {

void AddressBook::Set(std::string name, std::string address) { addresses_[std::move(name)] = std::move(address); }

std::string AddressBook::Get(std::string_view name) const {
  auto it = addresses_.find(name);
  return it == addresses_.end() ? std::string() : it->second;
}

// waitpid returns 0 while a child still runs, so its pid stays; the pid of a finished child, or -1
// on error, removes the entry.
void AddressBook::ReapOpeners() {
  // The opener exits on its own; collect finished ones without ever blocking the frame.
  std::erase_if(openers_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The scheme must be in lower case. Bytes are read as unsigned, so UTF-8 bytes from 0x80 up pass.
bool AddressBook::IsOpenable(std::string_view address) {
  if (!(address.starts_with("https://") || address.starts_with("http://"))) return false;
  for (unsigned char ch : address)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return true;
}

bool AddressBook::Open(std::string_view name) {
  const std::string address = Get(name);
  if (address.empty()) {
    log::Info("address '", name, "' is not set; nothing to open");
    return false;
  }
  if (!IsOpenable(address)) {
    log::Warn("address '", name, "' is not an http(s) address; not opened: ", address);
    return false;
  }
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, hence strerror(rc) and not errno.
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    log::Warn("could not start xdg-open for '", name, "': ", std::strerror(rc));
    return false;
  }
  ++opened_;
  openers_.push_back(pid);
  log::Info("opened address '", name, "'");
  ReapOpeners();
  return true;
}

}  // namespace engine
