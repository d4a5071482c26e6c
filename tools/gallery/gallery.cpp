/*
 * Keeps the list of tours and writes a visit's pictures, logging each fault that the inspection
 * finds once the file is out.
 */
#include "gallery/gallery.h"

#include <fstream>

#include "engine/platform/window.h"

namespace quillon {

std::vector<const Tour*>& Tour::All() {
  // Made on first use, so that tours constructed as statics in other files can register before
  // main.
  static std::vector<const Tour*> tours;
  return tours;
}

void Visit::Shoot(std::string_view state, float settling) {
  Wait(settling);
  const std::filesystem::path file = fmt::format("{}-{}.png", filePrefix_.string(), state);
  std::ofstream out(file, std::ios::binary);
  if (!(out << window_.Capture(Stage::Current()).EncodePng()).flush()) Fail("Cannot write {}", file.string());
  ++pictures;
  for (const std::string& fault : InspectScreen()) LogError("{}: {}", file.filename().string(), fault);
}

}  // namespace quillon
