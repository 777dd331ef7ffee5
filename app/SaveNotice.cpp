#include "app/SaveNotice.h"

#include <optional>
#include <string>

#include "content/common/ContentError.h"
#include "content/common/Texts.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/services/PlayerNotices.h"
#include "platform/store/SaveStore.h"
#include "platform/text/RtlText.h"
#include "startup/SaveKeys.h"

namespace mt::app {
namespace {

constexpr const char* kNoticeTopic = "save";

const char* CaptionOf(engine::SaveProblemKind kind) {
  switch (kind) {
    case engine::SaveProblemKind::DiskFull: return "notice.saveDiskFull";
    case engine::SaveProblemKind::CannotWrite: break;
  }
  return "notice.saveCannotWrite";
}

// The caption in the player's language. The texts are read only when a notice is needed, which
// is rarely; should they be broken, there is no caption and the player is shown the log's line.
std::optional<std::string> Caption(int language, engine::SaveProblemKind kind) {
  const std::filesystem::path texts = engine::DataDir() / "texts";
  try {
    return content::TextTable::Load(texts).Caption(language, CaptionOf(kind), texts);
  } catch (const content::ContentError& e) {
    engine::log::Warn("the notice about the save has no text of its own: ", e.what());
    return std::nullopt;
  }
}

}  // namespace

void TellThePlayerWhenSavingStops(engine::Engine& game) {
  game.store().OnProblem([&game](const engine::SaveProblem& problem) {
    const int language = game.store().GetInt(keys::kLanguage);
    const std::optional<std::string> caption = Caption(language, problem.kind);
    std::string text = caption.value_or(problem.reason);
    engine::log::Info("notice for the player: ", text);
    if (caption && language == content::kRightToLeftLanguage) text = engine::ShapeRightToLeft(text);
    game.notices().Post(kNoticeTopic, std::move(text));
  });
}

}  // namespace mt::app
