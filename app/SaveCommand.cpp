/*
 * Lets a terminal user print, change or empty the save file. AddSaveCommand declares the
 * subcommands, whose callbacks just note the chosen action in the shared SaveCommand.
 * RunSaveCommand must come after parsing: it opens the store and hands it to the helper for that
 * action, which returns the exit status. Values go to standard output and complaints to standard
 * error, so a dump can be piped elsewhere.
 */
#include "app/SaveCommand.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "app/ExitStatus.h"
#include "platform/store/SaveStore.h"

namespace mt::app {
namespace {

int Fail(const std::string& reason) {
  std::cerr << "monster-truck: " << reason << "\n";
  return kExitBadArguments;
}

// The store has already logged why; this says what it means for the command.
int NotDone(const std::string& what) {
  std::cerr << "monster-truck: " << what << "\n";
  return kExitFailed;
}

int Dump(const engine::SaveStore& store) {
  for (const engine::StoredValue& v : store.All())
    std::cout << v.key << '\t' << engine::KindName(v.kind) << '\t' << v.text << '\n';
  return kExitOk;
}

int Get(const engine::SaveStore& store, const SaveCommand& command, const std::string& file) {
  auto value = store.Get(command.key);
  if (!value) {
    std::cerr << "monster-truck: no key '" << command.key << "' in " << file << "\n";
    return kExitFailed;
  }
  std::cout << value->text << '\n';
  return kExitOk;
}

// Kinds other than "string" and "int" are parsed as float here; the command line's IsMember check
// is what keeps unknown kinds out. The result covers parsing alone, so the caller must look at the
// store's problem to learn whether the write worked.
int Set(engine::SaveStore& store, const SaveCommand& c) {
  if (c.kind == "string") {
    store.SetString(c.key, c.value);
    return kExitOk;
  }
  const char* first = c.value.data();
  const char* last = first + c.value.size();
  if (c.kind == "int") {
    int v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    // from_chars stops at the first character it cannot use and still reports success: "12abc"
    // gives 12 with end at the "a", which the second test refuses. Empty text, a leading plus or
    // space, and values outside int set ec.
    if (ec != std::errc() || end != last) return Fail("'" + c.value + "' is not a whole number (int)");
    store.SetInt(c.key, v);
    return kExitOk;
  }
  float v = 0;
  auto [end, ec] = std::from_chars(first, last, v);
  // from_chars reads "inf" and "nan" as valid floats, so they have to be refused separately.
  if (ec != std::errc() || end != last || !std::isfinite(v)) return Fail("'" + c.value + "' is not a number (float)");
  store.SetFloat(c.key, v);
  return kExitOk;
}

bool Confirmed(const std::string& file) {
  std::cout << "Delete every saved value in " << file << "? [y/N] " << std::flush;
  std::string answer;
  if (!std::getline(std::cin, answer)) {
    std::cout << "\n";
    return false;  // no one to answer: keep the save
  }
  // The match is exact: "Y" confirms, but "Yes", "y " and an empty line all count as no.
  return answer == "y" || answer == "Y" || answer == "yes";
}

int Reset(engine::SaveStore& store, const SaveCommand& command, const std::string& file) {
  // With --yes the prompt is skipped and standard input is not read. A refusal returns the failure
  // status, so a script can tell it from a completed reset.
  if (!command.yes && !Confirmed(file)) {
    std::cout << "Nothing was deleted.\n";
    return kExitFailed;
  }
  store.DeleteAll();
  if (store.problem()) return NotDone("the save file was not changed");
  std::cout << "The save is empty.\n";
  return kExitOk;
}

}  // namespace

// The callbacks and options keep references to command, so it must outlive the parsing of cli.
CLI::App* AddSaveCommand(CLI::App& cli, SaveCommand& command) {
  CLI::App* save = cli.add_subcommand("save", "Look at or change the save file");
  save->require_subcommand(1);
  // --save-file and the other game options may come after the subcommand too.
  save->fallthrough();
  save->add_subcommand("dump", "Print every key as key<TAB>kind<TAB>value, sorted by key")
      ->callback([&command] { command.action = "dump"; });
  CLI::App* get = save->add_subcommand("get", "Print one key's value");
  get->add_option("key", command.key, "The key")->required();
  get->callback([&command] { command.action = "get"; });
  CLI::App* set = save->add_subcommand("set", "Write one key");
  set->add_option("key", command.key, "The key")->required();
  set->add_option("kind", command.kind, "int, float or string")->required()->check(CLI::IsMember({"int", "float", "string"}));
  set->add_option("value", command.value, "The value")->required();
  set->callback([&command] { command.action = "set"; });
  CLI::App* reset = save->add_subcommand("reset", "Delete every saved value");
  reset->add_flag("--yes,-y", command.yes, "Do not ask first");
  reset->callback([&command] { command.action = "reset"; });
  // The empty filter returns all declared subcommands; the call without an argument would return
  // the parsed ones, and nothing is parsed yet.
  for (CLI::App* sub : save->get_subcommands({})) sub->fallthrough();
  return save;
}

int RunSaveCommand(const SaveCommand& command, const std::string& file) {
  std::unique_ptr<engine::SaveStore> store;
  try {
    store = engine::SaveStore::Open(file);
  } catch (const engine::StoreError& e) {
    std::cerr << "monster-truck: " << e.what() << "\n";
    return kExitFailed;
  }
  // A save that can be read but not written still shows what it holds.
  const auto& problem = store->problem();
  if (command.action == "dump" || command.action == "get") {
    if (problem && !problem->savedProgressRead) return NotDone("the save file could not be read");
    return command.action == "dump" ? Dump(*store) : Get(*store, command, file);
  }
  if (command.action == "set") {
    const int status = Set(*store, command);
    // A value refused by Set keeps its bad-arguments status; the store's problem is consulted
    // after an accepted one.
    return status == kExitOk && store->problem() ? NotDone("the save file was not changed") : status;
  }
  if (command.action == "reset") return Reset(*store, command, file);
  return Fail("save: say dump, get, set or reset");
}

}  // namespace mt::app
