/*
 * Encodes a picture as PNG or JPEG and replaces the file at the path, with Guard turning a thrown
 * failure into false.
 */
#include "foundation/storage/picture_files.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/picture.h"

namespace quillon::StorageTool {

bool SavePngDirt(const std::filesystem::path& path, const Picture* picture) {
  // The null test must come first, since the lambda dereferences the picture. Encoding runs inside
  // Guard too, so its failure is also reported.
  return picture && Guard([&] { ReplaceFile(path, picture->EncodePng()); });
}

bool SavePngCopy(const std::filesystem::path& path, const Picture* picture) {
  return picture && Guard([&] { ReplaceFile(path, picture->RgbCopy().EncodePng()); });
}

bool SaveJpgDirt(const std::filesystem::path& path, const Picture* picture) {
  return picture && Guard([&] { ReplaceFile(path, picture->EncodeJpeg()); });
}

bool SaveJpgCopy(const std::filesystem::path& path, const Picture* picture) {
  return picture && Guard([&] { ReplaceFile(path, picture->RgbCopy().EncodeJpeg()); });
}

}  // namespace quillon::StorageTool
