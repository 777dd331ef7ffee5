#pragma once
// `monster-truck save ...`: look at and edit the save file from a terminal.
#include <CLI/CLI.hpp>
#include <string>

namespace mt::app {

struct SaveCommand {
  std::string action;  // dump, get, set, reset
  std::string key;
  std::string kind;
  std::string value;
  bool yes = false;
};

/// Adds the `save` subcommand and its options to the command line.
CLI::App* AddSaveCommand(CLI::App& cli, SaveCommand& command);
/// Runs it on the store at `file`; returns the exit status.
int RunSaveCommand(const SaveCommand& command, const std::string& file);

}  // namespace mt::app
