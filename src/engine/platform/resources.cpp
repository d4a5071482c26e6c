/*
 * Looks a resource up by name in a process-wide list of overlay folders, then in the shipped
 * folder, and reads it whole as bytes.
 */
#include "engine/platform/resources.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace quillon {
namespace {

std::vector<std::filesystem::path> overlays;  // newest first

}  // namespace

std::filesystem::path ResourcePath(std::string_view name) {
  for (const auto& overlay : overlays) {
    // A link that leads nowhere makes the resource a missing one.
    if (auto path = overlay / name; exists(symlink_status(path))) return path;
  }
  // Worked out once, when first needed: a program at /opt/game/bin/play gives /opt/game/resources.
  static const auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "resources";
  return shipped / name;
}

std::optional<std::string> ReadResource(std::string_view name) {
  const std::ifstream file(ResourcePath(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  // An empty file gives an empty string, not nothing: inserting no characters only marks `content`
  // as failed, which is not checked.
  content << file.rdbuf();
  return std::move(content).str();
}

ResourceOverlay::ResourceOverlay(std::filesystem::path folder) : folder_(std::move(folder)) {
  overlays.insert(overlays.begin(), folder_);
}

ResourceOverlay::~ResourceOverlay() { std::erase(overlays, folder_); }

}  // namespace quillon
