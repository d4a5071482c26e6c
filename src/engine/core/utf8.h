// Texts are UTF-8 throughout, and a "character" is a Unicode code point.
// Malformed bytes never throw: they read as the replacement mark U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

}  // namespace quillon
