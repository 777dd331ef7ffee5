#pragma once
// The widgets the garage's shops set up after their HUD file is built, looked up by name: one
// missing, or without the part the shop needs, is a ContentError naming the file and the widget.
#include <string>
#include <type_traits>

#include "content/common/ContentError.h"
#include "content/hud/HudBuilder.h"
#include "platform/core/GameObject.h"

namespace mt::content {

template <class Part>
Part& ShopWidget(const HudFile& file, const std::string& name) {
  auto it = file.widgets.find(name);
  Part* part = nullptr;
  if (it != file.widgets.end()) {
    if constexpr (std::is_same_v<Part, engine::GameObject>) part = it->second;
    else part = it->second->GetComponent<Part>();
  }
  if (!part) throw ContentError(file.file, "has no widget '" + name + "' of the kind the garage's shops need");
  return *part;
}

}  // namespace mt::content
