#pragma once
#include <memory>
#include <string>

namespace engine {
class SaveStore;
}

namespace mt::app {

/// Opens the save file; when even a fresh one cannot be made, says why on stderr and returns null.
std::unique_ptr<engine::SaveStore> OpenSaveOrSayWhy(const std::string& file);

}  // namespace mt::app
