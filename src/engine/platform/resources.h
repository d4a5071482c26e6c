// The app's read-only resources: tables, scenes, sprites, sounds and shaders.
// They lie in "resources", beside the folder that holds the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// `name` is relative and has its extension, as in "Config/other.json".
std::filesystem::path ResourcePath(std::string_view name);

// Nothing when there is no such resource.
std::optional<std::string> ReadResource(std::string_view name);

// While one of these lives, a file in `folder` hides the shipped resource of the same name.
class ResourceOverlay {
 public:
  explicit ResourceOverlay(std::filesystem::path folder);
  ResourceOverlay(const ResourceOverlay&) = delete;
  ResourceOverlay& operator=(const ResourceOverlay&) = delete;
  ~ResourceOverlay();

 private:
  std::filesystem::path folder_;
};

}  // namespace quillon
