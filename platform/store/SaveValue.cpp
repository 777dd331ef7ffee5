/*
 * Names and prints stored values: a value's kind comes from its variant index, and its text from a
 * visit that picks number formatting or a plain copy.
 */
#include "platform/store/SaveValue.h"

#include <array>
#include <charconv>
#include <type_traits>

namespace engine {

// KindOf casts the variant index straight to ValueKind, so if either list were reordered alone,
// values would be labelled with the wrong kind; these checks stop the build instead.
static_assert(std::is_same_v<std::variant_alternative_t<int(ValueKind::Int), SaveValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<int(ValueKind::Float), SaveValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<int(ValueKind::String), SaveValue>, std::string>);

namespace {

// Without a format argument std::to_chars writes the shortest text that parses back exactly.
template <class Number>
std::string ShortestText(Number number) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
  // to_chars writes no terminator, so result.ptr marks where the text ends.
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

ValueKind KindOf(const SaveValue& value) { return static_cast<ValueKind>(value.index()); }

const char* KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::String: return "string";
  }
  return "?";
}

std::string DumpText(const SaveValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
          return held;
        } else {
          return ShortestText(held);
        }
      },
      value);
}

}  // namespace engine
