#pragma once
// The values a save file holds, and how the save dump prints them.
#include <string>
#include <variant>

namespace engine {

/// What kind of value a key holds; the numbers are what the save file's `kind` column stores.
enum class ValueKind { Int = 0, Float = 1, String = 2 };

/// One key of the save file as `SaveStore::All()` lists it.
struct StoredValue {
  std::string key;
  ValueKind kind;
  std::string text;  ///< the value as `save dump` prints it (see DumpText)

  friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

/// A value read back from the save file; the index of the alternative is its ValueKind.
using SaveValue = std::variant<int, float, std::string>;

ValueKind KindOf(const SaveValue& value);

/// The word for a kind in the save command and in scripts: "int", "float" or "string".
const char* KindName(ValueKind kind);

/// Ints in decimal, floats in the shortest form that reads back to the very same float ("0.1",
/// "1e+10", "-0", "inf", "nan"), strings verbatim.
std::string DumpText(const SaveValue& value);

}  // namespace engine
