/*
 * Serves preferences from a cached JSON object that is bound to the path it was read from. Every
 * access goes through Values, which compares that path with the current data folder and reads
 * again when they differ. A setter changes the cache and then replaces the whole file, so the two
 * agree unless the write fails. Text that does not parse as an object goes through Salvage, and
 * KeepAside preserves the original.
 */
#include "engine/platform/preferences.h"

#include "engine/core/arithmetic.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/files.h"

namespace quillon {
namespace {

// Without a value, `file` means that nothing has been read; this differs even from an empty path,
// so the next access reads.
struct Store {
  std::optional<std::filesystem::path> file;  // where the values came from; empty while there is no data folder
  JsonObject values;
};

Store& Cached() {
  static Store store;
  return store;
}

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  return at;
}

// What a damaged file still holds: the whole object that it begins with, or else each key whose value stands whole,
// with a comma or the closing brace after it. A later key wins, as it would in the reader.
JsonObject Salvage(std::string_view text) {
  if (auto leading = ParseLeadingJson(text); leading && leading->first.is_object()) {
    return std::move(leading->first.get_object());
  }
  JsonObject values;
  // From the torn text {"a":1,"b":"x","c":tr this takes a and b; c is dropped, as its value does
  // not parse. After a failed try the search resumes at the next quote.
  for (size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at + 1)) {
    const auto key = ParseLeadingJson(text.substr(at));
    if (!key || !key->first.is_string()) continue;
    size_t next = SkipBlanks(text, at + key->second);
    if (next == text.size() || text[next] != ':') continue;
    next = SkipBlanks(text, next + 1);
    const auto value = ParseLeadingJson(text.substr(next));
    if (!value || value->first.is_structured()) continue;
    next = SkipBlanks(text, next + value->second);
    // A number cut off by the end of the text would still parse, 1234 as 12, so a value counts
    // only with its delimiter behind it.
    if (next == text.size() || (text[next] != ',' && text[next] != '}')) continue;
    values[key->first.get_string()] = value->first;
    // Going on behind the value keeps quotes inside it from being taken for keys.
    at = next;
  }
  return values;
}

// The damaged file is kept beside the new one, "preferences.unreadable-1.json" and so on, and the new one holds
// what could be read of it.
void KeepAside(const std::filesystem::path& file, std::string_view text, const JsonObject& salvaged) {
  std::filesystem::path kept;
  // The empty path forces a first pass; after that, each name already taken raises the number, so
  // earlier copies survive.
  for (int number = 1; kept.empty() || FileExists(kept); ++number) {
    kept =
        file.parent_path() / fmt::format("{}.unreadable-{}{}", file.stem().string(), number, file.extension().string());
  }
  // The copy comes first: if it fails, the damaged original is not overwritten.
  ReplaceFile(kept, text);
  ReplaceFile(file, WriteJson(salvaged));
  LogError("The preferences were damaged: {} of their values are read, and the file is kept as {}", salvaged.size(),
           kept.filename().string());
}

JsonObject ReadValues(const std::filesystem::path& file) {
  std::optional<std::string> text;
  if (!file.empty()) Guard([&] { text = ReadFile(file); });
  if (!text) return {};
  if (const auto document = ParseJson(*text); document && document->is_object()) return document->get_object();
  JsonObject salvaged = Salvage(*text);
  // A file of nothing but blanks holds nothing worth keeping, so no copy is made.
  if (text->find_first_not_of(" \t\r\n") != std::string::npos) Guard([&] { KeepAside(file, *text, salvaged); });
  return salvaged;
}

JsonObject& Values() {
  const auto file = HasDataFolder() ? DataFolder() / "preferences.json" : std::filesystem::path();
  if (Cached().file != file) Cached() = {file, ReadValues(file)};
  return Cached().values;
}

void Write() {
  // Needs a prior call of Values, which gives `file` its value. Without a data folder, changes
  // stay in memory.
  if (!Cached().file->empty()) Guard([] { ReplaceFile(*Cached().file, WriteJson(Cached().values)); });
}

void Set(std::string_view key, JsonValue value) {
  // A missing key is inserted as null, which equals none of the values that the setters pass, so a
  // first set is written even for 0.
  JsonValue& stored = Values()[key];
  if (stored == value) return;
  stored = std::move(value);
  Write();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
  const JsonValue* value = Values().if_contains(key);
  return value && value->is_int64() ? ToInt(value->get_int64()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const JsonValue* value = Values().if_contains(key);
  // Whole numbers are accepted here too, whereas GetInt gives its fallback for a stored 2.5.
  return value && value->is_number() ? value->to_number<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const JsonValue* value = Values().if_contains(key);
  return std::string(value && value->is_string() ? std::string_view(value->get_string()) : fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, boost::json::string(RepairUtf8(value)));
}

void Preferences::Reload() { Cached().file.reset(); }

}  // namespace quillon
