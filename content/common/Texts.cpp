#include "content/common/Texts.h"

#include <algorithm>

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
  return t;
}

}  // namespace

TextTable TextTable::Load(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(dir))
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  TextTable table;
  for (const auto& file : files) table.byLanguage_.push_back(ReadLanguage(file));
  std::sort(table.byLanguage_.begin(), table.byLanguage_.end(),
            [](const LanguageTexts& a, const LanguageTexts& b) { return a.language < b.language; });
  for (std::size_t i = 0; i < table.byLanguage_.size(); ++i)
    if (table.byLanguage_[i].language != int(i))
      throw ContentError(table.byLanguage_[i].file, "language",
                         "is " + std::to_string(table.byLanguage_[i].language) + ", expected " + std::to_string(i) +
                             " (languages are numbered 0, 1, 2... with no gaps)");
  if (table.byLanguage_.size() < 2)
    throw ContentError(dir, "needs at least English (language 0) and Arabic (language 1)");
  const LanguageTexts& english = table.byLanguage_.front();
  for (const LanguageTexts& other : table.byLanguage_)
    for (const auto& [key, text] : english.captions)
      if (!other.captions.count(key)) throw ContentError(other.file, "captions." + key, "is missing");
  return table;
}

const std::string& TextTable::Caption(int language, const std::string& key, const std::filesystem::path& usedIn) const {
  const LanguageTexts& texts =
      language >= 0 && language < int(byLanguage_.size()) ? byLanguage_[std::size_t(language)] : byLanguage_.front();
  auto it = texts.captions.find(key);
  if (it == texts.captions.end())
    throw ContentError(usedIn, key, "names a caption that " + texts.file.filename().string() + " does not have");
  return it->second;
}

}  // namespace mt::content
