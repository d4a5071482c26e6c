/*
 * Fills patterns from the design tables and looks texts up in the chosen script. That choice is a
 * single value shared by the whole program: Init loads it, Set changes and stores it, and Get
 * reads it at each lookup. GetInfoDesc sends its key and arguments through Get before FillPattern
 * joins them.
 */
#include "foundation/toolkit/text_tools.h"

#include <fmt/args.h>

#include "engine/core/utf8.h"
#include "engine/platform/preferences.h"
#include "foundation/tables/conf_manager.h"

namespace quillon {
namespace {

constexpr std::string_view kLanguageKey = "Language";

LanguageKind language = LanguageKind::SChinese;

}  // namespace

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // The store keeps references, not copies, which works because the arguments outlive it.
  for (const std::string& argument : arguments) store.push_back(std::cref(argument));
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error& error) {
    Fail("Cannot fill \"{}\": {}", pattern, error.what());
  }
}

void LanguageTool::Init() {
  language = static_cast<LanguageKind>(Preferences::GetInt(kLanguageKey, static_cast<int>(language)));
}

void LanguageTool::Set(LanguageKind kind) {
  language = kind;
  Preferences::SetInt(kLanguageKey, static_cast<int>(kind));
}

std::string LanguageTool::Get(const std::string& text) {
  const LangInfo* info = ConfManager::Instance().LangInfos.Find(text);
  if (info && language == LanguageKind::SChinese) return info->schinese;
  if (info && language == LanguageKind::TChinese) return info->tchinese;
  return text;
}

std::string DescribeTool::GetInfoDesc(const std::string& key, std::span<const std::string> argumentKeys) {
  constexpr size_t kMostArguments = 5;
  std::vector<std::string> arguments;
  for (const std::string& argumentKey : argumentKeys) arguments.push_back(LanguageTool::Get(argumentKey));
  // Padding with empty strings lets a pattern that names "{4}" be filled from two arguments
  // instead of throwing. Arguments after the fifth are dropped.
  arguments.resize(kMostArguments);
  return FillPattern(LanguageTool::Get(key), arguments);
}

std::string GameTool::StrToVert(std::string_view text) {
  std::u32string column;
  for (const char32_t character : DecodeUtf8(text)) {
    // The break goes before each character but the first, so "天地" becomes two lines with no empty
    // one after them.
    if (!column.empty()) column += U'\n';
    column += character;
  }
  return EncodeUtf8(column);
}

}  // namespace quillon
