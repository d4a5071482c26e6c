/*
 * Converts between JSON nodes, text and plain values. FromNode chooses by the kind of the node:
 * numbers go through FromInteger or FromDouble, and strings through FromText. What cannot be
 * converted gives nullopt, so the caller decides what to use instead. The templates are defined
 * here, so the list at the end has to name each type that other files use.
 */
#include "foundation/codec/data_tool.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillon::DataTool {
namespace {

// From here on a number's text form has an exponent, and so is no integer.
constexpr double kLeastWithExponent = 1e15;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SpellsWord(std::string_view text, std::string_view lowerCaseWord) {
  // The second word must be all lower-case letters, since its capitals are worked out by offset.
  return std::ranges::equal(text, lowerCaseWord, [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
}

template <class T>
std::optional<T> FromInteger(std::integral auto number) {
  if constexpr (std::integral<T>) {
    // 3000000000 fits an int64_t but not an int, where it gives nothing instead of wrapping.
    if (!std::in_range<T>(number)) return std::nullopt;
  }
  return static_cast<T>(number);
}

template <class T>
std::optional<T> FromDouble(double number) {
  if constexpr (std::integral<T>) {
    // The negated comparison also turns NaN away, and it has to come before the cast, which is
    // undefined for a double out of range. 3.0 passes as 3, while 3.5 gives nothing.
    if (!(std::abs(number) < kLeastWithExponent) || number != std::trunc(number)) return std::nullopt;
    return FromInteger<T>(static_cast<int64_t>(number));
  } else {
    const auto nearest = static_cast<T>(number);
    // A double such as 1e300 becomes infinite as a float, and so gives nothing.
    return std::isfinite(nearest) ? std::optional(nearest) : std::nullopt;
  }
}

std::optional<std::string> TextForm(const JsonValue& node) {
  using boost::json::kind;
  switch (node.kind()) {
    case kind::string: return std::string(node.get_string());
    case kind::bool_: return ToText(node.get_bool());
    case kind::int64: return std::to_string(node.get_int64());
    case kind::uint64: return std::to_string(node.get_uint64());
    // Fifteen significant digits hide rounding noise, so 0.1 + 0.2 reads as 0.3.
    case kind::double_: return fmt::format("{:.15G}", node.get_double());
    default: return std::nullopt;
  }
}

// Each thread has its own count, which only grows; compare Mends before and after a piece of work.
thread_local int mends = 0;

}  // namespace

int Mends() { return mends; }

void NoteMend() { ++mends; }

template <Scalar T>
std::optional<T> FromText(std::string_view text) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::same_as<T, bool>) {
    if (SpellsWord(Trimmed(text), "true")) return true;
    if (SpellsWord(Trimmed(text), "false")) return false;
    return std::nullopt;
  } else {
    text = Trimmed(text);
    // from_chars accepts no leading plus, so it is dropped here. In "+-5" it stays, so that the
    // text fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12a" fails. from_chars also reads "inf" and "nan", which
    // the last test refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
  }
}

template <Scalar T>
std::optional<T> FromNode(const JsonValue& node) {
  if constexpr (std::same_as<T, std::string>) {
    return TextForm(node);
  } else {
    if constexpr (std::same_as<T, bool>) {
      if (node.is_bool()) return node.get_bool();
    } else {
      if (node.is_int64()) return FromInteger<T>(node.get_int64());
      if (node.is_uint64()) return FromInteger<T>(node.get_uint64());
      if (node.is_double()) return FromDouble<T>(node.get_double());
    }
    // A number asked for as a bool, or a bool asked for as a number, ends here with nothing, as
    // does null.
    return node.is_string() ? FromText<T>(node.get_string()) : std::nullopt;
  }
}

template <Scalar T>
std::string ToText(const T& value) {
  if constexpr (std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::integral<T>) {
    return fmt::format_int(value).str();
  } else {
    char digits[400];  // the longest double in plain form has 327 characters
    // Infinity and NaN are written as 0.
    const T finite = std::isfinite(value) ? value : 0;
    return {digits, std::to_chars(std::begin(digits), std::end(digits), finite, std::chars_format::fixed).ptr};
  }
}

// Widening alone would have 0.1 written as 0.10000000149011612.
double ShortestDouble(float value) {
  char digits[32];
  double widened = 0;
  // For 0.1f the shortest text is "0.1", and reading that back gives the double nearest to 0.1.
  std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
  return widened;
}

const JsonObject* FindObject(JsonTable table, std::string_view key) {
  const JsonValue* node = table.Find(key);
  return node ? node->if_object() : nullptr;
}

const JsonArray* FindArray(JsonTable table, std::string_view key) {
  const JsonValue* node = table.Find(key);
  return node ? node->if_array() : nullptr;
}

#define INSTANTIATE(T)                                     \
  template std::optional<T> FromText<T>(std::string_view); \
  template std::optional<T> FromNode<T>(const JsonValue&); \
  template std::string ToText<T>(const T&)

INSTANTIATE(int);
INSTANTIATE(int64_t);
INSTANTIATE(float);
INSTANTIATE(double);
INSTANTIATE(bool);
INSTANTIATE(std::string);

}  // namespace quillon::DataTool
