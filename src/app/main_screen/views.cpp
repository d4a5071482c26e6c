#include "app/main_screen/main_panel.h"
#include "engine/scene/tween.h"
#include "ui/guide/guide_control.h"
#include "ui/kit/children.h"
#include "ui/messages/fun_tips_panel.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Tutorial = C_Enume::GuideType;

constexpr float kZoomSeconds = 1;

// The scales of a view's object: at rest, and at the moment when the views change places.
struct Zoom {
  Node& node;
  float resting;
  float passing;
};

}  // namespace

void MainPanel::Go_Map() {
  const bool universe = showWord == WordType::宇宙;
  map0->SetActive(universe);
  map1->SetActive(!universe);
  SetActive(*btnsPanel, "yzPanel", universe);
  SetActive(*btnsPanel, "LeftPanel", !universe);
  if (!universe) return;
  ShowBtnZF();
  InitGuide();
}

// The tutorials run one after the other from where the world record left them, and a tutorial that the scene lacks
// ends at once, so that the sequence still comes to its end.
void MainPanel::InitGuide() {
  if (dMain->guide >= Tutorial::创建生灵) return;
  const int tutorial = std::max(dMain->guide, 0) + 1;
  GuideControl::Instance->StartGuide(std::to_string(tutorial), [this, tutorial] {
    dMain->guide = std::max(dMain->guide, tutorial);
    if (tutorial == Tutorial::创建生灵)
      FunTipsPanel::nInstace->ShowUntilPressed("拖动地图，点击「开发大陆」\n为众生开辟新的天地");
    InitGuide();
  });
  // A tutorial resumed after a reload may begin at a button of the world view: the game goes there for the player.
  const Node* first = GuideControl::Instance->Target();
  if (first && !first->IsShown() && showWord == WordType::宇宙 && !changingView_) ToggleView();
}

void MainPanel::ToggleView() {
  if (std::exchange(changingView_, true)) return;
  const bool toWorld = showWord == WordType::宇宙;
  const Zoom planet{*earth, 0.05f, 0.1f};
  const Zoom map{*myWord, 1, 0.5f};
  const Zoom& leaving = toWorld ? planet : map;
  KillTweens(leaving.node);
  TweenScale(leaving.node, Vec3(leaving.passing), kZoomSeconds)
      .OnComplete([=, this, entering = toWorld ? map : planet] {
        changingView_ = false;
        showWord = toWorld ? WordType::世界 : WordType::宇宙;
        SetText(*topPanel, "Btn_sj/Text", toWorld ? "进入宇宙" : "进入世界");
        Go_Map();
        entering.node.scale = Vec3(entering.passing);
        TweenScale(entering.node, Vec3(entering.resting), kZoomSeconds);
      });
}

}  // namespace quillon
