// Texts that are put together from patterns, and the switch between the two Chinese scripts.
// No translations ship, so every text is shown as it is written.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/toolkit/number_text.h"

namespace quillon {

// Fills the "{0}", "{1}"… of a design table's pattern. Throws for a pattern that is malformed or asks for more.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments);

enum class LanguageKind { SChinese = 1, TChinese = 2 };

namespace LanguageTool {

// Takes up the stored choice, when there is one.
void Init();
void Set(LanguageKind kind);
// The text itself when it has no translation.
std::string Get(const std::string& text);

}  // namespace LanguageTool

namespace DescribeTool {

using GameScript::ValueAddUnit;

// The translation of `key`, filled with the translations of up to five arguments.
std::string GetInfoDesc(const std::string& key, std::span<const std::string> argumentKeys);

}  // namespace DescribeTool

namespace GameTool {

// One character a line.
std::string StrToVert(std::string_view text);

}  // namespace GameTool
}  // namespace quillon
