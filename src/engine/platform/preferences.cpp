#include "engine/platform/preferences.h"

#include "engine/core/arithmetic.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/files.h"

namespace quillon {
namespace {

struct Store {
  std::optional<std::filesystem::path> file;  // where the values came from; empty while there is no data folder
  JsonObject values;
};

Store& Cached() {
  static Store store;
  return store;
}

JsonObject ReadValues(const std::filesystem::path& file) {
  std::optional<std::string> text;
  if (!file.empty()) Guard([&] { text = ReadFile(file); });
  if (!text) return {};
  if (const auto document = ParseJson(*text); document && document->is_object()) return document->get_object();
  LogInfo("The preferences are damaged; using the defaults");
  return {};
}

JsonObject& Values() {
  const auto file = HasDataFolder() ? DataFolder() / "preferences.json" : std::filesystem::path();
  if (Cached().file != file) Cached() = {file, ReadValues(file)};
  return Cached().values;
}

void Write() {
  if (!Cached().file->empty()) Guard([] { ReplaceFile(*Cached().file, WriteJson(Cached().values)); });
}

void Set(std::string_view key, JsonValue value) {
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
