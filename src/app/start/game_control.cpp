/*
 * Decides how the main scene begins. OnCreate loads the saved world or makes a fresh one and keeps
 * the result in load_, by which ChangeView, called from OnStart, chooses between play and the
 * opening. After the opening, Init_Game calls StarGame once the world has a name. ReatartScen goes
 * the other way: it destroys the loader, then returns to the first scene.
 */
#include "app/start/game_control.h"

#include "app/main_screen/main_panel.h"
#include "app/start/init_game.h"
#include "app/start/load_control.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "foundation/toolkit/text_tools.h"
#include "ui/kit/children.h"
#include "ui/map/map_canvas.h"
#include "ui/messages/tips_panel.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

// An empty keptAs means that the damaged file could not be moved aside; the notice then warns that
// progress cannot be saved until it is.
void TellOfUnreadableSave(const std::string& keptAs) {
  const std::string file =
      keptAs.empty() ? "原文件无法移动，仍留在原处\n在此之前新的进度无法保存" : "原文件已保留为\n" + keptAs;
  ShowNotice("存档损坏", "存档无法读取，将开始新的世界\n\n" + file);
}

void TellOfMendedSave(const std::string& keptAs) {
  const std::string file = keptAs.empty() ? "原文件暂时留在原处\n下次保存时会先将其另存" : "原文件已保留为\n" + keptAs;
  ShowNotice("存档损坏", "存档有部分内容无法读取，已修复后继续\n\n" + file);
}

}  // namespace

void GameControl::Describe(Fields& fields) {
  fields.Reference("StartControl", startControl_);
  fields.Reference("ChiefControl", chiefControl_);
}

void GameControl::OnCreate() {
  Stage& stage = Stage::Current();
  if (!stage.Root().Find("Loader")) {
    // No table is loaded, so nothing else of this scene may be created.
    TransformEx::HideChilds(stage.Root());
    return stage.LoadScene("load");
  }
  Instance = this;
  LanguageTool::Init();
  LoadOrMakeWorld();
}

void GameControl::LoadOrMakeWorld() {
  DataManager& data = DataManager::Instance();
  load_ = data.LoadFile(0);
  LogInfo("{}", load_ ? "有存档" : "没有存档");
  if (load_) return;
  data.RestarData();
  data.World().InitData();
}

void GameControl::ChangeView(const ViewControl* /*view*/) {
  // A mended save also counts as loaded, so its notice must come before the return below.
  if (load_.mended) TellOfMendedSave(load_.keptAs);
  if (load_) return StarGame();
  MainPanel::nInstace->Init_CreatWord();
  if (load_.outcome == LoadOutcome::Unreadable) TellOfUnreadableSave(load_.keptAs);
}

void GameControl::StarGame() {
  MainPanel& screen = *MainPanel::nInstace;
  screen.InitUI();
  MapCanvas::nInstace->InitUI();
  screen.initGame->node().SetActive(false);
}

void ReatartScen::OnCreate() {
  if (LoadControl::nInstace) LoadControl::nInstace->GetDestiny();
}

void ReatartScen::OnFrame(float /*seconds*/) {
  // Waits, frame by frame if need be, until the handle shows that the old loader has ended.
  if (LoadControl::nInstace) return;
  LogInfo("{}", World().nTime);
  Stage::Current().LoadScene(0);
}

}  // namespace quillon
