#pragma once
// What the armed trucks carry beyond their tuning files (data/vehicles/combat_roster.json): the
// player's health per combat truck, and each enemy's number and engine steps by level.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace mt::content {

struct CombatPlayerRecord {
  std::string file;       // data/vehicles/<file>.toml
  float health = 100.0f;  // the health bar is scaled for 100
};

struct CombatEnemyRecord {
  std::string file;
  int carnumber = 0;                 // tells the enemies apart for the player's targeting
  std::array<float, 4> torque{};     // engine torque per difficulty step, N m
  std::array<float, 2> topSpeed{};   // top speed per difficulty step, km/h
};

struct CombatRoster {
  std::vector<CombatPlayerRecord> player;  // in the order of the combat truck styles
  std::vector<CombatEnemyRecord> enemies;  // in the order of the combat enemy styles
};

/// Reads and checks the roster; throws ContentError naming the file and key on a fault.
CombatRoster LoadCombatRoster(const std::filesystem::path& file);

}  // namespace mt::content
