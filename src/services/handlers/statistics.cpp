/*
 * Passes the game's usage events to the current statistics SDK, which is looked up anew on each
 * call. Numbers become text first, so the SDK gets either text or no value. The handler starts the
 * SDK from its dispatcher entry, the scene's component from the settings with a fixed channel.
 */
#include "services/handlers/statistics.h"

#include "engine/core/log.h"
#include "foundation/codec/data_tool.h"
#include "foundation/settings.h"
#include "services/sdk/statistics_sdk.h"

namespace quillon {

void UmengStatHandler::Init(const JsonObject& args) {
  Guard([&args] {
    StatisticsSdk::Current().Start(DataTool::Get(args, "key", Settings::Current().statisticsKey),
                                   DataTool::Get<std::string>(args, "chnl"));
  });
}

void UmengStatHandler::AppendStat(std::string_view key) { StatisticsSdk::Current().Record(key, std::nullopt); }

// The number's text is a temporary that ends with this call, so an SDK that keeps the value must
// copy it.
void UmengStatHandler::AppendStat(std::string_view key, int value) { AppendStat(key, std::to_string(value)); }

void UmengStatHandler::AppendStat(std::string_view key, std::string_view value) {
  StatisticsSdk::Current().Record(key, value);
}

void UmengStatHandler::OpenPanel(std::string_view panel_name) { StatisticsSdk::Current().BeginPage(panel_name); }

void UmengStatHandler::ClosePanel(std::string_view panel_name) { StatisticsSdk::Current().EndPage(panel_name); }

void UmengGameExample::SetLeve(int n) { StatisticsSdk::Current().Record("level", std::to_string(n)); }

void UmengGameExample::SetLBLeve(int n) { StatisticsSdk::Current().Record("lb_leve", std::to_string(n)); }

void UmengGameExample::OnStart() { StatisticsSdk::Current().Start(Settings::Current().statisticsKey, "Android"); }

}  // namespace quillon
