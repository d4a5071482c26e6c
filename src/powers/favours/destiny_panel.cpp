/*
 * Shows who holds the title, with either the years of cool-down left or the options for a new
 * contest, and plays a chosen contest one round at a time. A choice with enough contenders creates
 * contest_ and plays its first round at once; each further StarAtt plays another and redraws the
 * pairs. Closing the rounds drops contest_ and rebuilds the panel from the world, so what has
 * changed there shows.
 */
#include "powers/favours/destiny_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/number_text.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_control.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Kind = C_Enume::weirdKind;

std::string BonusText(const C_weird_kind& option) { return fmt::format("战力:+{}%", option.power_add); }

std::string ShownName(int kind, int id) { return Plain(DestinyContest::NameOf(World(), kind, id)); }

}  // namespace

void DestinyPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Value("kindImg", kindImg);
  fields.Reference("nContent", nContent);
  fields.Reference("zjPanel", zjPanel);
  fields.Reference("xqPanel", xqPanel);
  fields.Reference("xqContent", xqContent);
  fields.Reference("tipT", tipT);
  fields.Reference("animal", animal);
  fields.Action("StarAtt", [this] { StarAtt(); });
  fields.Action("CloseXQPanel", [this] { CloseXQPanel(); });
}

void DestinyPanel::InitUI() {
  Show();
  ShowHolder();
  const D_Main& world = World();
  // tm.t is the year in which the cool-down ends: with 120 there and a clock at 100, 20 years
  // remain. At 0 or below the options come back.
  const int years = Subtract(world.tm.t, world.nTime);
  const bool cooling = years > 0 && world.tm.k > 0;
  animal->SetActive(cooling);
  SetActive(node(), "BtnPanel", !cooling);
  SetActive(node(), "timeT", cooling);
  SetText(node(), "timeT", cooling ? fmt::format("冷却剩余时间:{}年", years) : "");
  SetText(node(), "jcT",
          cooling ? fmt::format("攻击加成:{}%", Tables().weirdKind[world.tm.k].power_add)
                  : "点击下面选项，开始天命主角争霸");
  if (!cooling) ShowOptions();
}

void DestinyPanel::ShowHolder() const {
  const D_TM& holder = World().tm;
  // A kind of 0 means that there is no holder. The table is then not read, and the null pointer
  // selects the text for a vacant title in each field below.
  const C_weird_kind* option = holder.k > 0 ? &Tables().weirdKind[holder.k] : nullptr;
  SetText(*tipT, ".", option ? "天命主角" : "暂无 天命主角");
  SetText(*zjPanel, "nameT", option ? ShownName(holder.k, holder.winID) : "空");
  SetText(*zjPanel, "descT", option ? option->desc : "");
  SetText(*zjPanel, "attT", option ? BonusText(*option) : "0");
  SetSprite(*zjPanel, "icon", Picture(0));
  SetActive(*zjPanel, "Face", option != nullptr);
  if (option) SetSprite(*zjPanel, "Face", Picture(holder.k, holder.winID));
}

void DestinyPanel::ShowOptions() {
  TransformEx::HideChilds(*nContent);
  for (int index = 0; const C_weird_kind& option : Tables().weirdKind) {
    const Node& row = GameScript::GetParentItem(*nContent, index++);
    SetSprite(row, "icon", Picture(option.kind));
    SetText(row, "Text", option.name);
    SetText(row, "attT", BonusText(option));
    SetText(row, "descT", option.desc);
    // option refers to the row in Tables() and not to a loop copy, so the handler stays valid
    // after the loop for as long as that table stays in place.
    BindButton(row, "Btn", [this, &option] { Choose(option); });
  }
}

void DestinyPanel::Choose(const C_weird_kind& option) {
  // count_lmt is a minimum: with a value of 8, seven contenders bring the toast and eight start
  // the contest.
  if (DestinyContest::Contenders(World(), option.kind) >= option.count_lmt) return ShowAtt(option);
  const char* counted = option.kind == Kind::势力争霸 ? "势力" : option.kind == Kind::种族争霸 ? "种族" : "生灵";
  Toast(fmt::format("{}数须达到：{}", counted, option.count_lmt));
}

void DestinyPanel::ShowAtt(const C_weird_kind& option) {
  // Replaces a contest that is still held, so the rounds begin afresh with the new option.
  contest_.emplace(World(), option);
  StarAtt();
}

void DestinyPanel::StarAtt() {
  // StarAtt is also bound as a scene action, so it can arrive while no contest is held.
  if (!contest_) return;
  DestinyContest& contest = *contest_;
  xqPanel->SetActive(true);
  TransformEx::HideChilds(*xqContent);
  // The round is played here. The winner, the round number and IsOver are read below it, so they
  // describe the state after this round.
  for (int index = 0; const DestinyContest::Bout& bout : contest.PlayRound()) {
    const Node& row = GameScript::GetParentItem(*xqContent, index++);
    ShowSide(row.Child("1"), bout.first, bout.firstWins);
    ShowSide(row.Child("2"), bout.second, !bout.firstWins);
  }
  const bool crowned = contest.winID != 0;
  SetText(*xqPanel, "tips", crowned ? ShownName(contest.kind, contest.winID) + " 成为了天地主角" : "");
  SetActive(*xqPanel, "Winner", crowned);
  SetActive(*xqPanel, "tips", crowned);
  SetSprite(*xqPanel, "Winner/Face", Picture(contest.kind, contest.winID));
  SetText(*xqPanel, "bg/numberT", fmt::format("第{}轮", contest.lNumber));
  SetText(*xqPanel, "bg/Text", Tables().weirdKind[contest.kind].name);
  SetActive(*xqPanel, "Btn", !contest.IsOver());
  SetActive(*xqPanel, "Btn_close", contest.IsOver());
}

void DestinyPanel::ShowSide(const Node& side, const DestinyContest::Entrant& entrant, bool wins) const {
  const int kind = contest_ ? contest_->kind : 0;
  // An id of 0 marks an empty place in the pair: it reads 轮空 and shows neither power nor icon.
  const bool present = entrant.id != 0;
  SetText(side, "nameT", present ? ShownName(kind, entrant.id) : "轮空");
  SetText(side, "attT", present ? "战力:" + GameScript::Value_Int_AddUnit(entrant.power) : "");
  SetActive(side, "icon", present);
  SetSprite(side, "icon", Picture(kind, entrant.id));
  SetActive(side, "Lit", wins);
  SetActive(side, "win", wins);
}

// Any kind other than the two for races and forces looks for a living being. Picture(0) finds none
// under id 0 and so reaches entry 0 of kindImg, the holder's icon. The list needs an entry for
// each kind that is shown, because at() throws when the index is out of range.
const Sprite* DestinyPanel::Picture(int kind, int id) const {
  // Each contender shows its own face or crest; the kind's emblem stands for one that is gone.
  if (kind == Kind::种族争霸) {
    if (const D_Race* race = World().race.Find(id)) return ImageManager::GetRace(*race);
  } else if (kind == Kind::势力争霸) {
    if (const D_Force* force = World().force.Find(id)) return ImageManager::GetForce(*force);
  } else if (const D_Npc* npc = World().npcList.Find(id); npc && npc->IsAlive()) {
    return ImageManager::GetFigure(*npc);
  }
  return ImageManager::GetSprite(kindImg.at(kind));
}

void DestinyPanel::CloseXQPanel() {
  contest_.reset();
  xqPanel->SetActive(false);
  InitUI();
}

}  // namespace quillon
