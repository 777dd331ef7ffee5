#pragma once
// The garage file, data/menu/garage.json: prices and stat bars of the trucks, the paint
// palette and decal tints, the locations and their prices, the speed of the turning ramp and
// the paint shop's prices.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "menu/MenuRecords.h"

namespace mt::content {

struct GarageTruck {
  std::string file;  // data/vehicles/<file>.toml, and its style
  int price = 0;
  TruckStats stats{};
};

struct GarageLocation {
  std::string caption;  // its name in data/texts
  int price = 0;
};

struct MenuData {
  std::filesystem::path file;
  std::vector<GarageTruck> raceTrucks, combatTrucks;
  std::vector<glm::vec4> bodypaint;
  glm::vec4 samplecolor{1.0f}, decalcolor{1.0f};
  std::vector<GarageLocation> locations;
  float rampDegreesPerSecond = 0.0f;
  int colorPrice = 0;           // any locked palette colour
  int stickerPrice = 0;         // any locked decal
  std::vector<int> tyrePrices;  // one per tyre texture
};

/// Reads the garage file; a bad one is a ContentError naming the file and the key. The truck
/// lists must name the game's race and combat trucks in their order.
MenuData LoadMenuData(const std::filesystem::path& file);

}  // namespace mt::content
