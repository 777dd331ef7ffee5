/*
 * Loads the captions, one JSON file per language, and refuses a set with gaps, duplicates or
 * differing keys. Load reads the files, checks their numbers, sorts by number and then compares
 * the captions; the order matters, as each check relies on the step before it. From then on a
 * language number is also its index in byLanguage_, which Caption uses for its lookup.
 */
#include "content/common/Texts.h"

#include <algorithm>
#include <map>

#include "content/common/JsonData.h"

namespace mt::content {
namespace {

LanguageTexts ReadLanguage(const std::filesystem::path& file) {
  JsonFile json(file);
  const JsonNode root = json.root();
  LanguageTexts t;
  t.file = file;
  t.language = root.Int("language", 0, 99);
  t.name = root.String("name");
  t.missionComplete = root.String("missionComplete");
  t.missionFailed = root.String("missionFailed");
  for (const auto& [key, value] : root["captions"].Members()) {
    if (!value.raw().is_string()) value.Fail("", "must be a string");
    t.captions[key] = value.raw().get<std::string>();
  }
  // Has to follow the last read, since any key not yet asked for counts as an error.
  json.RejectUnreadKeys();
  return t;
}

std::string Name(const LanguageTexts& t) { return t.file.filename().string(); }

/// Each file holds a language number of its own, and together they run 0, 1, 2... with no gap.
/// With every number at most the file count, one file is missing; a number beyond it is wrong.
void CheckNumbers(const std::filesystem::path& dir, const std::vector<LanguageTexts>& files) {
  // Duplicates are ruled out first, then numbers beyond the count, so the last loop can find at
  // most one gap. With three files, 0, 1, 4 blames the file holding 4, as 4 > 3, while 0, 1, 3
  // passes that test and is reported as lacking language 2.
  const int count = int(files.size());
  std::map<int, const LanguageTexts*> seen;
  // Set by the time it is used below, because Load turns away fewer than two files before calling
  // this.
  const LanguageTexts* highest = nullptr;
  for (const LanguageTexts& t : files) {
    if (auto it = seen.find(t.language); it != seen.end())
      throw ContentError(t.file, "language", "is " + std::to_string(t.language) + ", as in " + Name(*it->second));
    seen[t.language] = &t;
    if (!highest || t.language > highest->language) highest = &t;
  }
  for (const LanguageTexts& t : files)
    if (t.language > count)
      throw ContentError(t.file, "language", "is " + std::to_string(t.language) + ", but the " + std::to_string(count) +
                                                 " language files are numbered 0 to " + std::to_string(count - 1));
  for (int n = 0; n < count; ++n) {
    if (seen.count(n)) continue;
    const char* which = n == 0 ? " (English)" : n == kRightToLeftLanguage ? " (the right-to-left one)" : "";
    throw ContentError(dir, "holds no file of language " + std::to_string(n) + which + ", while " + Name(*highest) +
                                " holds language " + std::to_string(highest->language) +
                                "; languages run 0, 1, 2... with no gap");
  }
}

/// Every file holds exactly the captions of the English one.
void CheckCaptions(const std::vector<LanguageTexts>& byLanguage) {
  // The front is language 0 only because Load has checked the numbers and sorted first.
  const LanguageTexts& english = byLanguage.front();
  for (const LanguageTexts& other : byLanguage) {
    for (const auto& [key, text] : english.captions)
      if (!other.captions.count(key)) throw ContentError(other.file, "captions." + key, "is missing");
    // The first loop finds captions left out, this one finds extras; both are needed for the key
    // sets to be equal.
    for (const auto& [key, text] : other.captions)
      if (!english.captions.count(key))
        throw ContentError(other.file, "captions." + key, "is not a caption of " + Name(english));
  }
}

}  // namespace

TextTable TextTable::Load(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  // A folder that does not exist leaves the list empty and ends in the error about needing two
  // languages.
  if (std::filesystem::is_directory(dir))
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the same faulty data report the same
  // error on each run.
  std::sort(files.begin(), files.end());
  TextTable table;
  for (const auto& file : files) table.byLanguage_.push_back(ReadLanguage(file));
  if (table.byLanguage_.size() < 2)
    throw ContentError(dir, "needs at least English (language 0) and Arabic (language 1)");
  CheckNumbers(dir, table.byLanguage_);
  // With no duplicates and no gaps, sorting puts language n at index n.
  std::sort(table.byLanguage_.begin(), table.byLanguage_.end(),
            [](const LanguageTexts& a, const LanguageTexts& b) { return a.language < b.language; });
  CheckCaptions(table.byLanguage_);
  return table;
}

// A language outside the table falls back to English, but an unknown key is a ContentError naming
// usedIn, the file that asked for it. The returned reference points into the table, so it must not
// outlive it.
const std::string& TextTable::Caption(int language, const std::string& key, const std::filesystem::path& usedIn) const {
  const LanguageTexts& texts =
      language >= 0 && language < int(byLanguage_.size()) ? byLanguage_[std::size_t(language)] : byLanguage_.front();
  auto it = texts.captions.find(key);
  if (it == texts.captions.end())
    throw ContentError(usedIn, key, "names a caption that " + texts.file.filename().string() + " does not have");
  return it->second;
}

}  // namespace mt::content
