/*
 * Swaps action names in braces for the bound control's hint name, in one pass from left to right.
 */
#include "content/hud/BindingHints.h"

#include <string_view>

#include "platform/input/Actions.h"
#include "platform/input/Bindings.h"

namespace mt::content {

std::string WithBindingNames(std::string caption, const engine::Bindings& bindings) {
  std::size_t from = 0;
  for (std::size_t open; (open = caption.find('{', from)) != std::string::npos;) {
    const std::size_t close = caption.find('}', open);
    if (close == std::string::npos) break;
    const auto action = engine::ActionFromName(std::string_view(caption).substr(open + 1, close - open - 1));
    if (!action) {
      // Moves on by just the brace, so in "{x{brake}" the inner name is still found.
      from = open + 1;
      continue;
    }
    const std::string name = bindings.HintName(*action);
    caption.replace(open, close - open + 1, name);
    // Skips the inserted name, so braces in it are not read as another action.
    from = open + name.size();
  }
  return caption;
}

}  // namespace mt::content
