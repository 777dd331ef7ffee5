#pragma once
// The pictures of the six locations on the location cards: the sky, the land and the weather
// of each, with a truck on the hill.
#include <memory>
#include <vector>

#include "platform/scene/Texture.h"

namespace mt::content {

/// By location: 0 suburb, 1 snow, 2 desert, 3 autumn, 4 rain, 5 night.
std::vector<std::shared_ptr<engine::Sprite>> LocationPictures();

}  // namespace mt::content
