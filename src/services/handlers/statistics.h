// Usage statistics. The handler's entry holds "key" (by default the setting) and "chnl", which the dispatcher adds.
#pragma once

#include "services/channel/handlers.h"

namespace quillon {

class UmengStatHandler : public StatHandler {
 public:
  // A failed start is logged, and later events still go to the SDK.
  void Init(const JsonObject& args) override;
  void AppendStat(std::string_view key) override;
  void AppendStat(std::string_view key, int value) override;
  void AppendStat(std::string_view key, std::string_view value) override;
  void OpenPanel(std::string_view panel_name) override;
  void ClosePanel(std::string_view panel_name) override;
};

// Statistics for a scene that has no dispatcher.
class UmengGameExample : public Behaviour {
 public:
  static inline Handle<UmengGameExample> nInstace;

  static void SetLeve(int n);
  static void SetLBLeve(int n);

 protected:
  void OnCreate() override { nInstace = this; }
  void OnStart() override;
};

}  // namespace quillon
