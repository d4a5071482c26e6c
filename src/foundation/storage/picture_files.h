// Writes a picture to a file of its own, at any path. Each gives false for no picture, and logs the cause of any
// other failure. The Copy forms leave the transparency out.
#pragma once

#include <filesystem>

namespace quillon {

class Picture;

namespace StorageTool {

bool SavePngDirt(const std::filesystem::path& path, const Picture* picture);
bool SavePngCopy(const std::filesystem::path& path, const Picture* picture);
bool SaveJpgDirt(const std::filesystem::path& path, const Picture* picture);
bool SaveJpgCopy(const std::filesystem::path& path, const Picture* picture);

}  // namespace StorageTool
}  // namespace quillon
