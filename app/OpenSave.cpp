/*
 * Turns a std::exception from opening the save into a null pointer, so callers need no handler of
 * their own.
 */
#include "app/OpenSave.h"

#include <iostream>

#include "platform/store/SaveStore.h"

namespace mt::app {

std::unique_ptr<engine::SaveStore> OpenSaveOrSayWhy(const std::string& file) {
  try {
    return engine::SaveStore::Open(file);
  } catch (const std::exception& e) {
    std::cerr << "monster-truck: " << e.what() << "\n";
    return nullptr;
  }
}

}  // namespace mt::app
