/*
 * Converts between UTF-8 and code points with the utfcpp library. Its unchecked functions trust
 * their input, so validity is settled here before they run.
 */
#include "engine/core/utf8.h"

#include <utf8.h>

#include <algorithm>

#include "engine/core/arithmetic.h"

namespace quillon {
namespace {

constexpr char32_t kReplacementMark = 0xFFFD;

}  // namespace

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string RepairUtf8(std::string_view text) {
  std::string repaired;
  utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired), kReplacementMark);
  return repaired;
}

std::u32string DecodeUtf8(std::string_view text) {
  // Repaired text is valid, so this calls itself at most once.
  if (!IsValidUtf8(text)) return DecodeUtf8(RepairUtf8(text));
  std::u32string characters;
  utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    // Surrogates and values past the last code point have no UTF-8 form: 0xD83D becomes U+FFFD.
    const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(valid ? character : kReplacementMark, std::back_inserter(text));
  }
  return text;
}

int CountCharacters(std::string_view text) { return Count(DecodeUtf8(text)); }

std::string FirstCharacters(std::string_view text, int count) {
  // A negative count would turn into a huge size_t. Cutting code points rather than bytes never
  // splits a character.
  return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

}  // namespace quillon
