/*
 * Turns JSON text into a Boost.JSON tree and a tree back into text. Reading leaves the grammar to
 * Boost, caps the nesting and answers any error with nothing. Writing walks the tree recursively,
 * and its helpers append to one string that is passed down, so no level builds a text of its own.
 */
#include "engine/core/json.h"

#include <boost/json/parse.hpp>
#include <boost/json/stream_parser.hpp>
#include <charconv>
#include <cmath>

#include "engine/core/utf8.h"

namespace quillon {
namespace {

// Counted by the parser, so a deeper document ends in an error and not in a tree that Write would
// have to follow with one call per level.
constexpr size_t kDeepestNesting = 64;

// A first pass over the bytes decides what is needed: plain ASCII skips the UTF-8 check, and text
// without escapes is appended in one piece. Repaired text is valid, so the call to itself happens
// at most once.
void WriteString(std::string_view text, std::string& out) {
  bool ascii = true;
  bool needsEscapes = false;
  for (const unsigned char byte : text) {
    ascii &= byte < 0x80;
    needsEscapes |= byte < 0x20 || byte == '"' || byte == '\\';
  }
  // The reader refuses a whole document for one malformed byte, so none may reach a save.
  if (!ascii && !IsValidUtf8(text)) return WriteString(RepairUtf8(text), out);
  out += '"';
  if (!needsEscapes) {
    out.append(text) += '"';
    return;
  }
  for (const char byte : text) {
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += byte;
    } else if (static_cast<unsigned char>(byte) < 0x20) {
      out += "\\u00";
      out += "01"[byte >> 4];
      out += "0123456789abcdef"[byte & 15];
    } else {
      out += byte;
    }
  }
  out += '"';
}

template <class... Format>
void WriteNumber(auto number, std::string& out, Format... format) {
  char digits[400];  // the longest double in plain form has 327 characters
  // to_chars writes no terminating zero; the pointer that it returns marks the end of the digits.
  // Its error code is not read, so the buffer must hold the longest number.
  out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number, format...).ptr);
}

void Write(const JsonValue& value, std::string& out) {
  using boost::json::kind;
  switch (value.kind()) {
    case kind::null: out += "null"; break;
    case kind::bool_: out += value.get_bool() ? "true" : "false"; break;
    case kind::int64: WriteNumber(value.get_int64(), out); break;
    case kind::uint64: WriteNumber(value.get_uint64(), out); break;
    case kind::double_: {
      // Also turns -0 into 0, which is how it would be read back.
      const double number = value.get_double();
      // A whole number loses its fraction: 3.0 is written as 3 and comes back as an int64.
      WriteNumber(std::isfinite(number) && number != 0 ? number : 0.0, out, std::chars_format::fixed);
      break;
    }
    case kind::string: WriteString(value.get_string(), out); break;
    case kind::array:
      out += '[';
      for (const JsonValue& element : value.get_array()) {
        // The first element is known by its address, so commas stand only between elements and an
        // empty array becomes [].
        if (&element != value.get_array().begin()) out += ',';
        Write(element, out);
      }
      out += ']';
      break;
    case kind::object:
      out += '{';
      for (const auto& entry : value.get_object()) {
        if (&entry != value.get_object().begin()) out += ',';
        WriteString(entry.key(), out);
        out += ':';
        Write(entry.value(), out);
      }
      out += '}';
      break;
  }
}

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, boost::json::storage_ptr storage) {
  boost::json::parse_options options;
  options.max_depth = kDeepestNesting;
  boost::json::error_code error;
  JsonValue value = boost::json::parse(text, error, std::move(storage), options);
  if (error) return std::nullopt;
  return value;
}

std::optional<std::pair<JsonValue, size_t>> ParseLeadingJson(std::string_view text) {
  boost::json::parse_options options;
  options.max_depth = kDeepestNesting;
  boost::json::stream_parser parser({}, options);
  boost::json::error_code error;
  // Stops after the first value instead of refusing what follows: "12,5" gives 12 with 2 bytes
  // used. With "12" alone the parser is not done until finish is called, while for "[1," finish
  // reports an error.
  const size_t used = parser.write_some(text.data(), text.size(), error);
  // A number at the very end may have been cut short, and the parser still waits for its other digits.
  if (!error && !parser.done() && used == text.size()) parser.finish(error);
  if (error || !parser.done()) return std::nullopt;
  return std::pair(parser.release(), used);
}

std::string WriteJson(const JsonValue& value) {
  std::string out;
  Write(value, out);
  return out;
}

}  // namespace quillon
