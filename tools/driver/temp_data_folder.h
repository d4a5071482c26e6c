// A fresh, empty data folder for as long as this lives. The one before it then comes back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace quillon {

class TempDataFolder {
 public:
  TempDataFolder() {
    if (HasDataFolder()) previous_ = DataFolder();
    std::string name = std::filesystem::temp_directory_path() / "quillon-XXXXXX";
    if (!mkdtemp(name.data())) Fail("Cannot create {}", name);
    path_ = name;
    SetDataFolder(path_);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;
  ~TempDataFolder() {
    Guard([this] { SetDataFolder(previous_); });
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace quillon
