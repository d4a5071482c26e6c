#include "app/main_screen/main_panel.h"
#include "engine/scene/tween.h"
#include "ui/kit/children.h"

namespace quillon {
namespace {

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
  if (universe) ShowBtnZF();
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
