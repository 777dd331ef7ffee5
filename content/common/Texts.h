#pragma once
// The interface texts per language, from data/texts/*.json: 0 English, 1 Arabic (right to
// left), then further languages. Every file holds the same caption keys as the English one.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mt::content {

struct LanguageTexts {
  std::filesystem::path file;
  int language = 0;
  std::string name;
  std::string missionComplete, missionFailed;
  std::map<std::string, std::string> captions;
};

inline constexpr int kRightToLeftLanguage = 1;

class TextTable {
 public:
  /// Reads every file of `dir`; language numbers must run 0..N-1 with 0 and 1 present, and a
  /// caption missing from a file is a ContentError naming that file and the key.
  static TextTable Load(const std::filesystem::path& dir);

  const std::vector<LanguageTexts>& languages() const { return byLanguage_; }
  /// The caption in `language` (an unknown language falls back to English); a key no file
  /// has is a ContentError naming `usedIn` (the file that asked for it).
  const std::string& Caption(int language, const std::string& key, const std::filesystem::path& usedIn) const;

 private:
  std::vector<LanguageTexts> byLanguage_;
};

}  // namespace mt::content
