// A scene file once its includes, styles and templates have been worked in: what the builder makes nodes from,
// at the load and again for each clone. docs/scenes.md describes the files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

struct Blueprint;
using Blueprints = std::vector<std::shared_ptr<const Blueprint>>;

struct Blueprint {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string type;
  std::string name;    // empty for a behaviour of the enclosing node
  std::string source;  // "file:line"
  std::vector<Attribute> attributes;
  Blueprints children;
};

// `file` lies under the resource folder "scenes". Both throw an error that names the file and the line.
Blueprints ReadSceneFile(const std::string& file);
Blueprints ReadSceneText(std::string_view xml);

}  // namespace quillon
