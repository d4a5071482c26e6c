/*
 * Runs an evolution from the choice of a kind to the naming of the race or food that it yields.
 * InitUI draws the state of `World().evolv`, and a finished evolution opens the claim panel
 * through Show_LQ_Panel. The result is drawn into `race_` or `food_`, drafts that stay out of the
 * world until Confirm adds one of them. `suggestion_` holds the name offered with the draft and is
 * compared with the player's text at the end.
 */
#include "powers/projects/tianyan_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "foundation/toolkit/node_tools.h"
#include "powers/projects/project_card.h"
#include "services/words/word_manager.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/labels.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "world/project/growth.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Kind = C_Enume::evolvKind;

const Sprite* Picture(int kind) {
  if (kind <= 0) return ImageManager::GetSprite("emblem/tianyan_evolve");
  // Every kind except 灵物 is taken for a race here, as it is in Show_LQ_Panel and Confirm.
  return ImageManager::GetSprite(kind == Kind::灵物 ? "emblem/food" : "emblem/race");
}

ProjectState Progress(D_Main& world) {
  const D_Evolv& evolv = world.evolv;
  ProjectState state;
  state.picture = Picture(evolv.kind);
  state.idle = evolv.kind <= 0;
  if (state.idle || world.isEvolv()) {
    state.name = state.idle ? "演化空闲中..." : "演化完成，等待领取";
    return state;
  }
  state.name = "演化中";
  state.total = EvolutionPoints(world, evolv.kind);
  // `exp` is what is left: of 500 points with 120 to go, 380 are done.
  state.done = state.total - evolv.exp;
  state.timeLeft = fmt::format("预计剩余:{}年", YearsToGo(evolv.exp, world.AddEvolvExp()));
  if (evolv.ad == 1) {
    state.timeLeft += "\n(加速中)";
  } else {
    state.speedUp = fmt::format("加速*{}", Tables().evolvKind[evolv.kind].ads_times);
  }
  return state;
}

}  // namespace

void TianyanPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nContent", nContent);
  fields.Reference("lqPanel", lqPanel);
  fields.Action("SpeedUp", [this] { SpeedUp(); });
  fields.Action("Claim", [this] { Show_LQ_Panel(true); });
  fields.Action("Redraw", [this] { Redraw(); });
  fields.Action("Confirm", [this] { Confirm(); });
  fields.Action("CloseXQPanel", [this] { CloseXQPanel(); });
}

void TianyanPanel::InitUI() {
  D_Main& world = World();
  const ProjectState state = Progress(world);
  ShowProject(node().Child("Project"), state);
  SetActive(node(), "Btn_lq", !state.idle && world.isEvolv());
  nContent->SetActive(state.idle);
  if (state.idle) ShowKinds();
}

void TianyanPanel::ShowKinds() {
  D_Main& world = World();
  TransformEx::HideChilds(*nContent);
  for (int index = 0; const C_evolv_kind& kind : Tables().evolvKind) {
    const Node& tile = GameScript::GetParentItem(*nContent, index++);
    // The name of the requirement that is not met yet, or empty when the kind is open.
    const std::string missing = world.isFunc(kind.func_lmt);
    const int years = YearsToGo(EvolutionPoints(world, kind.kind), world.MasterGrade().evolv_spd);
    ShowProjectChoice(tile, Picture(kind.kind), kind.name, years);
    SetActive(tile, "Lock", !missing.empty());
    tile.Get<Button>("Btn").SetLocked(!missing.empty());
    // Has to follow ShowProjectChoice, which writes the years into the same text.
    if (!missing.empty()) SetText(tile, "yearsT", "需要" + missing);
    BindButton(tile, "Btn", [this, &kind] {
      // Asked again at the tap, because the lock on the tile only shows how things stood when it
      // was drawn.
      if (const std::string road = World().isFunc(kind.func_lmt); !road.empty()) return Toast("请先解锁:" + road);
      World().CreatEvolv(kind.kind);
      InitUI();
    });
  }
}

void TianyanPanel::SpeedUp() {
  WatchAdvert(stat_event::kEvolution, [this] {
    World().SetEvolv_AD();
    InitUI();
    ShowNotice("广告", "加速已启动!");
  });
}

// Each call draws a new result. `isNotAD` is true for a claim and false after the advert of
// Redraw, which disables the advert button, so a redrawn result cannot be redrawn in turn.
void TianyanPanel::Show_LQ_Panel(bool isNotAD) {
  lqPanel->SetActive(true);
  const bool isFood = World().evolv.kind == Kind::灵物;
  if (isFood) {
    DrawFood();
  } else {
    DrawRace(isNotAD);
  }
  for (const char* raceFact : {"fyT", "fzT", "xhT"}) SetActive(*lqPanel, raceFact, !isFood);
  // Comes after the draw, which sets `suggestion_`; a name typed for the previous draft is
  // overwritten.
  lqPanel->Get<InputField>("InputField").SetText(suggestion_);
  SetInteractable(*lqPanel, "Btn_AD", isNotAD);
}

void TianyanPanel::DrawRace(bool isNotAD) {
  // The draft is emptied first, so that nothing of an earlier draw is left in it.
  race_ = {};
  race_.InitData(Add(World().Get_c_id(C_Enume::id_Count::种族), C_Enume::creatID), isNotAD);
  suggestion_ = DrawRaceName(World());
  // The table is read by the characteristic first and by its level second, so both must have been
  // set by InitData.
  const int bonus = Tables().raceCharl[race_.raceChar][race_.char_level].effect_value;
  SetText(*lqPanel, "Title", "创建种族");
  SetSprite(*lqPanel, "icon", Picture(Kind::种族));
  SetText(*lqPanel, "levelT", fmt::format("{}{}%", C_Enume::AttributeName(race_.raceChar), bonus));
  SetText(*lqPanel, "fyT", fmt::format("繁衍速度:{}", race_.grow_speed));
  SetText(*lqPanel, "fzT", fmt::format("发展速度:{}", race_.dev_point));
  ShowCost(*lqPanel, "xhT", C_Enume::prop_item::灵魂, race_.xh);
}

void TianyanPanel::DrawFood() {
  food_ = {};
  food_.InitData(Add(World().Get_c_id(C_Enume::id_Count::食物), C_Enume::creatID));
  suggestion_ = food_.name;
  SetText(*lqPanel, "Title", "创建灵物");
  SetSprite(*lqPanel, "icon", ImageManager::GetFood(food_.tp));
  SetText(*lqPanel, "levelT", EffectLabel(food_));
}

void TianyanPanel::Redraw() {
  WatchAdvert(stat_event::kEvolutionReroll, [this] { Show_LQ_Panel(false); });
}

void TianyanPanel::Confirm() {
  const std::string name = lqPanel->Get<InputField>("InputField").GetText();
  if (name.empty()) return Toast("种族名字不能为空！");
  // The word check is for names that the player changed; the suggestion passes without it. When
  // the check finds something, `word` holds the text to show in the refusal, and the draft stays
  // open for another name.
  if (std::string word; name != suggestion_ && WordManager::Instance().CheckWord(name, word)) {
    return Toast("含敏感字:" + Plain(word));
  }
  // The kind in the record decides which draft is added, just as it decided which one was drawn.
  if (World().evolv.kind == Kind::灵物) {
    food_.name = name;
    World().Add_Evolv_Food(food_);
  } else {
    race_.name = name;
    World().Add_Evolv_Race(race_);
  }
  InitUI();
  CloseXQPanel();
}

}  // namespace quillon
