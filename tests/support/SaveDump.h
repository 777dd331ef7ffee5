#pragma once
// Reading what `monster-truck save dump` printed: a line per key, "key<TAB>kind<TAB>value".
#include <string>

namespace mt::test {

/// The value the dump shows for `key`; empty when the key is not there.
inline std::string DumpValue(const std::string& dump, const std::string& key) {
  const std::string start = key + "\t";
  for (std::size_t at = 0; at < dump.size();) {
    const std::size_t end = dump.find('\n', at);
    const std::string line = dump.substr(at, end - at);
    if (line.rfind(start, 0) == 0) return line.substr(line.find('\t', start.size()) + 1);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

}  // namespace mt::test
