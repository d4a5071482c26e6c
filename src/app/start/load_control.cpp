/*
 * Shows moving dots while four loads run with this object as their host. Three of them report to
 * OnLoadEnd, and the third report opens the main scene. A failure of the tables goes to
 * ShowFailure, which replaces the dots with a reason.
 */
#include "app/start/load_control.h"

#include <regex>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "foundation/game_config.h"
#include "foundation/tables/conf_manager.h"
#include "services/host/host_bridges.h"
#include "services/network/call_server.h"
#include "services/words/word_manager.h"
#include "ui/kit/children.h"
#include "world/save/data_manager.h"

namespace quillon {
namespace {

constexpr int kMostDots = 5;
constexpr float kSecondsADot = 0.4f;
constexpr int kWordListDays = 5;

// The player reads which file of the game could not be read; the whole cause goes to the log.
std::string FailureText(const std::string& cause) {
  // From a cause such as "bad value in Config/Item.json" the search takes "Config/Item.json"; a
  // name without the extension matches too.
  static const std::regex kFile(R"(Config/[A-Za-z0-9_]+(\.json)?)");
  std::smatch file;
  return std::regex_search(cause, file, kFile) ? "无法读取 " + file.str() : "无法读取游戏数据";
}

}  // namespace

void LoadControl::Describe(Fields& fields) {
  fields.Reference("LoadingText", LoadingText);
  fields.Reference("failure", failure_);
}

void LoadControl::OnCreate() {
  // A restart brings a new loader, and the last one must not go on beside it.
  if (nInstace) nInstace->GetDestiny();
  nInstace = this;
  Stage::Current().KeepAcrossScenes(node());
}

void LoadControl::OnStart() {
  ShowLoading();
  CopyControy::GetPowe();
  const auto ended = [this] { OnLoadEnd(); };
  const Settings& settings = Settings::Current();
  ConfManager::Instance().AsyncLoad(*this, ended, [this](const std::string& cause) { ShowFailure(cause); });
  DataManager::Instance().AsyncLoad(*this, ended);
  CallServer::Instance().AsyncLoad(*this, GameConfig::InfoUrl(), GameConfig::ChnlID, ended);
  // Gets no `ended`, so a slow or absent word server does not hold up the start.
  WordManager::Instance().AsyncLoad(*this, settings.WordListUrl(), kWordListDays, settings.wordKey);
}

void LoadControl::OnLoadEnd() {
  // The loads may end in any order: counts 1 and 2 do nothing, and 3 reaches load_total.
  if (++load_count >= load_total) Stage::Current().LoadScene("main");
}

void LoadControl::ShowFailure(const std::string& cause) {
  LogError("{}", cause);
  // Emptying the handle also stops the dots, since the pending ShowLoading returns when it finds
  // no text.
  std::exchange(LoadingText, nullptr)->node().SetActive(false);
  SetText(*failure_, "Cause", FailureText(cause));
  failure_->SetActive(true);
}

void LoadControl::ShowLoading() {
  if (!LoadingText) return;
  const std::string dots(show_index + 1, '.');
  LoadingText->SetText(dots + "Loading" + dots);
  // Runs through 0 to 4, so one to five dots stand on each side and the cycle takes two seconds.
  show_index = (show_index + 1) % kMostDots;
  CallAfter(kSecondsADot, [this] { ShowLoading(); });
}

}  // namespace quillon
