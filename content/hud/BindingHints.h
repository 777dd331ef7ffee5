#pragma once
// Captions that name a control ("Hold {brake} = reverse") show the key the player has bound to
// it today, so a rebinding never leaves a hint naming the wrong key.
#include <string>

namespace engine {
class Bindings;
}

namespace mt::content {

/// `caption` with each "{action}" (an action's settings name: "brake", "reset", "nitro"...)
/// replaced by the name of its binding; other braces stay as written.
std::string WithBindingNames(std::string caption, const engine::Bindings& bindings);

}  // namespace mt::content
