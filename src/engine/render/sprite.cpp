/*
 * Finds sprites by name, reading no more of a picture than its PNG header. FindSprite looks first
 * among the sprites already found, then takes the size from the file and the borders from the
 * slices file; RequireSprite turns a miss into an exception. Only hits are remembered, so a
 * missing name goes to the disk again at each call.
 */
#include "engine/render/sprite.h"

#include <array>
#include <fstream>
#include <map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace quillon {
namespace {

constexpr std::string_view kSlicesFile = "icon/slices.json";

// A PNG opens with an 8-byte signature and the 8 bytes that head its first chunk, so the width
// lies at 16 and the height at 20. A file shorter than 24 bytes has no size.
std::optional<Vec2> ReadPngSize(const std::filesystem::path& file) {
  constexpr std::string_view kSignature = "\x89PNG";
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  std::array<char, kHeightAt + 4> header{};
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  if (std::string_view(header.data(), kSignature.size()) != kSignature) return std::nullopt;
  const auto bigEndian = [&header](size_t at) {
    uint32_t value = 0;
    // The cast keeps a byte of 128 or more from being sign-extended over the higher bits. Bytes 0,
    // 0, 1, 44 give 256 + 44 = 300.
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(header[i]);
    return value;
  };
  return Vec2(bigEndian(kWidthAt), bigEndian(kHeightAt));
}

Edges BordersOf(std::string_view name) {
  // Parsed once, at the first call. Without the file, every sprite has default borders.
  static const std::optional<JsonValue> slices = ParseJson(ReadResource(kSlicesFile).value_or("{}"));
  if (!slices || !slices->is_object()) Fail("{} holds no JSON object", kSlicesFile);
  const JsonValue* entry = slices->get_object().if_contains(name);
  if (!entry) return {};
  const JsonArray* sides = entry->if_array();
  if (!sides || sides->size() != 4) Fail("{}: \"{}\" needs [top, right, bottom, left]", kSlicesFile, name);
  const auto side = [sides](size_t index) { return (*sides)[index].to_number<float>(); };
  return {side(0), side(1), side(2), side(3)};
}

}  // namespace

const Sprite* FindSprite(std::string_view name) {
  // std::less<> allows lookup by string_view without building a string.
  static std::map<std::string, Sprite, std::less<>> sprites;
  if (const auto found = sprites.find(name); found != sprites.end()) return &found->second;
  // Names come from saves too, and must not lead out of the folder.
  if (name.find("..") != name.npos || name.find('\0') != name.npos) return nullptr;
  const auto file = ResourcePath(fmt::format("icon/{}.png", name));
  const auto size = ReadPngSize(file);
  if (!size) return nullptr;
  return &sprites.emplace(name, Sprite{std::string(name), file, *size, BordersOf(name)}).first->second;
}

const Sprite& RequireSprite(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) Fail("there is no sprite \"{}\"", name);
  return *sprite;
}

}  // namespace quillon
