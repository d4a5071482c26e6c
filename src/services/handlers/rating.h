// The rating prompt of a store that has none to show: it keeps its key, and asks the player nothing.
#pragma once

#include "foundation/codec/data_tool.h"
#include "services/channel/handlers.h"

namespace quillon {

class AppleCmntHandler : public CmntHandler {
 public:
  void Init(const JsonObject& args) override { DataTool::Parse(args, "key", key); }
  void Call() override {}

  std::string key;
};

}  // namespace quillon
