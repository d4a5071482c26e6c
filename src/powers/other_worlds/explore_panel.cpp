/*
 * Runs one exploration from the search to a fight or a refusal. InitUI reads `World().tx` and
 * shows the cool-down, a stored encounter or a new draw. RandomKind settles the opponent here or
 * asks the server, and Found fills the display, while OnFrame times the search on its own.
 * `isShowTime` says that the search has run its course and `isNet` that a reply is awaited;
 * whichever side ends last calls ShowObj.
 */
#include "powers/other_worlds/explore_panel.h"

#include "engine/core/markup.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "foundation/codec/data_tool.h"
#include "foundation/game_config.h"
#include "foundation/settings.h"
#include "foundation/storage/secret_tool.h"
#include "foundation/toolkit/node_tools.h"
#include "powers/other_worlds/server_reply.h"
#include "services/network/network_tool.h"
#include "ui/fight/fight_control.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/progress.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr int kSearchTicks = 4;

int CoolDownYears() { return Tables().funcItem[C_Enume::Func_Item::空间探索].args.at(0); }
int SpeedUpDivisor() { return Tables().funcItem[C_Enume::Func_Item::空间探索].args.at(1); }

// Reads the first entry of the list and no other. A missing name or power, or a negative power,
// gives nothing, which RandomKind treats like a failed request.
std::optional<Opponent> ReadOpponent(std::string_view reply) {
  const std::optional<JsonArray> list = ReadReplyList(reply, "datas");
  if (!list || list->empty()) return std::nullopt;
  const auto name = ReadReplyText(list->front(), "name");
  const auto power = DataTool::FromText<int64_t>(ReadReplyText(list->front(), "power").value_or(""));
  if (!name || !power || *power < 0) return std::nullopt;
  return Opponent{*name, *power};
}

}  // namespace

void ExplorePanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("animalObj", animalObj);
  fields.Reference("bodyPanel", bodyPanel);
  fields.Reference("timePanel", timePanel);
}

void ExplorePanel::InitUI() {
  isNet = isShowTime = false;
  nNumber = 0;
  nTime = 0;

  const D_TX& tx = World().tx;
  animalObj->SetActive(tx.t == 0);
  bodyPanel->SetActive(false);
  timePanel->SetActive(tx.t != 0);
  if (tx.t != 0) return ShowCoolDown();

  SetText(*animalObj, "Text", "探索中");
  // No stored kind means a new draw. A stored encounter is shown again instead of being rerolled,
  // though its search still plays, because the display stays hidden until ShowObj.
  if (tx.k == 0) return RandomKind(false, true);
  ShowPanel(Tables().seekKind[tx.k], tx.n, tx.att, tx.jl);
}

void ExplorePanel::ShowCoolDown() {
  SetText(*timePanel, "AnimalText", fmt::format("{}年", World().tx.t));
  SetActive(*timePanel, "Btn_AD", World().tx.ad != 1);
  SetText(*timePanel, "Btn_AD/Text", fmt::format("加速*{}", SpeedUpDivisor()));
  BindButton(*timePanel, "Btn_AD", [this] {
    WatchAdvert(stat_event::kExplore, [this] {
      World().tx.SetAD(SpeedUpDivisor());
      InitUI();
    });
  });
}

// A tick takes just over half a second. Three of them add a dot each and the fourth wraps
// `nNumber` from 3 to 0, so the search lasts about two seconds. If the reply is still out by then,
// the dots go on and Found brings up the encounter.
void ExplorePanel::OnFrame(float seconds) {
  if (!animalObj->IsActive()) return;
  nTime += seconds;
  if (nTime <= kTickSeconds) return;
  nTime = 0;
  nNumber = (nNumber + 1) % kSearchTicks;
  SetText(*animalObj, "Text", "探索中" + std::string(nNumber, '.'));
  if (nNumber != 0) return;
  isShowTime = true;
  if (!isNet) ShowObj();
}

void ExplorePanel::RandomKind(bool isAD, bool rWorld) {
  // Makes every earlier request stale, so that a late reply cannot replace this draw.
  ++draw_;
  const C_seek_kind& kind = DrawSeekKind(isAD, rWorld);
  const IntMap reward = GetReward(kind);
  if (kind.kind != C_Enume::seekType::世界) return Found(kind, DrawOpponent(isAD), reward);

  const std::vector<int64_t>& limit = Tables().seekPower[World().Get_Word_Level()].limit;
  isNet = true;
  NetworkTool::AsyncGet(*this, GetNpc(limit.at(0), limit.at(1)),
                        [=, this, draw = draw_](bool ok, const std::string& reply) {
                          if (draw != draw_) return;
                          const auto opponent = ok ? ReadOpponent(reply) : std::nullopt;
                          // Without a usable opponent the draw is repeated with `rWorld` false,
                          // which rules out the server, so one failure cannot lead to another
                          // request. The Found of that second draw clears `isNet`.
                          opponent ? Found(kind, *opponent, reward) : RandomKind(isAD, false);
                        });
}

std::string ExplorePanel::GetNpc(int64_t power1, int64_t power2) {
  return SignedUrl(GameConfig::OpponentUrl(),
                   fmt::format("plat_id={}&user_key={}&level={}&power1={}&power2={}", GameConfig::PlatID,
                               NetworkTool::UrlEncode(DeviceIdentifier()), World().Get_Word_Level(), power1, power2));
}

void ExplorePanel::Found(const C_seek_kind& kind, const Opponent& opponent, const IntMap& reward) {
  ShowPanel(kind, opponent.name, opponent.power, reward);
  isNet = false;
  if (isShowTime) ShowObj();
}

void ExplorePanel::ShowObj() {
  animalObj->SetActive(false);
  bodyPanel->SetActive(true);
}

void ExplorePanel::ShowPanel(const C_seek_kind& kind, const std::string& name, int64_t att, const IntMap& reward) {
  if (World().tx.k == 0) World().tx.SetData(kind.kind, name, att, reward);
  reward_ = reward;
  ShowReward();

  const Node& body = *bodyPanel;
  for (Node* picture : body.Child("Pictures").Children()) {
    picture->SetActive(picture->Name() == std::to_string(kind.kind));
  }
  const int64_t myAtt = World().GetAtt();
  // The chance is a percentage: 40 is written as such and fills the bar to 0.4.
  const double chance = ChanceToWin(myAtt, att);
  SetText(body, "Kind/Text", kind.name);
  SetText(body, "nameT", "探寻到:" + Plain(name));
  SetText(body, "attT", "攻击力:" + GameScript::Value_Int_AddUnit(att));
  SetText(body, "ownT", "本界战力:" + GameScript::Value_Int_AddUnit(myAtt));
  SetText(body, "tipsT", "赢的概率:" + FloatText(chance) + "%");
  ShowProgress(body, "Odds", chance / 100);

  BindButton(body, "Btn_AD", [this] { WatchAdvert(stat_event::kEncounter, [this] { RandomKind(true, true); }); });
  // The button keeps its own copy of the opponent, since `name` may belong to a reply that is gone
  // by the time of the tap.
  BindButton(body, "Btn", [this, opponent = Opponent{name, att}] { Fight(opponent); });
  BindButton(body, "fqBtn", [this] {
    World().tx.CleanData(CoolDownYears());
    Close();
  });
}

void ExplorePanel::ShowReward() {
  Node& rows = bodyPanel->Child("xhPanel");
  TransformEx::HideChilds(rows);
  int index = 0;
  for (const auto& [resource, amount] : reward_) {
    const Node& row = GameScript::GetParentItem(rows, index++);
    SetText(row, ".", "+" + GameScript::Value_Int_AddUnit(amount));
    SetSprite(row, "icon", ImageManager::GetResource(resource));
  }
}

// The panel closes before the fight opens, yet `back` still uses it: the object and its `reward_`
// must last until the result comes. A win grants the reward; the cool-down follows whatever the
// result.
void ExplorePanel::Fight(const Opponent& opponent) {
  Close();
  const auto back = [this](int result) {
    if (result == C_Enume::AttResult::打赢) SetReward();
    World().tx.CleanData(CoolDownYears());
  };
  FightControl::nInstace->ShowMeet(opponent.name, opponent.power, FightControl::FightType::探索, back, false);
}

void ExplorePanel::SetReward() {
  for (const auto& [resource, amount] : reward_) World().SetAttribute(resource, amount);
}

}  // namespace quillon
