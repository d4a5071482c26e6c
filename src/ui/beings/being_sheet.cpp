/*
 * Writes one being's record into named children of the detail window, with names and descriptions
 * taken from the tables. The functions keep no state and do not call one another, so each can run
 * again by itself to refresh its part. Treasures, skills and foods vary in number and go through
 * FillPage, which lays out a row for each id. Attributes and bonuses have fixed cells, listed in
 * the two arrays of labels.
 */
#include "ui/beings/being_sheet.h"

#include <algorithm>
#include <span>

#include "engine/core/markup.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/number_text.h"
#include "ui/beings/being_rows.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/progress.h"
#include "ui/messages/tips_panel.h"
#include "world/record/d_main.h"

namespace quillon::BeingSheet {
namespace {

using C_Enume::figure_prop;

// Ties a child's path to the attribute shown there. The paths are relative to the node handed to
// the function, and must match the children's names in the scene.
struct Label {
  std::string_view path;
  figure_prop prop;
};

constexpr Label kAttributes[] = {{"ggT", figure_prop::根骨},
                                 {"wxT", figure_prop::悟性},
                                 {"gdT", figure_prop::功德},
                                 {"jwT", figure_prop::敬畏},
                                 {"ylT", figure_prop::业力}};
constexpr Label kBonuses[] = {{"smT", figure_prop::寿命加成},
                              {"tpT", figure_prop::突破加成},
                              {"gwT", figure_prop::感悟加成},
                              {"zlT", figure_prop::战力加成}};

std::string AgeText(const D_Npc& npc) {
  constexpr int kImmortal = -1;
  const int limit = npc.Get_age_limit();
  // The age shown never passes the limit: an age of 130 with a limit of 100 reads "100/100岁". The
  // immortal case comes first, because min would otherwise turn the age into -1.
  return limit == kImmortal ? "永生" : fmt::format("{}/{}岁", std::min(npc.GetAge(), limit), limit);
}

// Hides the rows of the previous being before filling any, so that a shorter list does not leave
// old ones in view. Rows are taken by index in the order of the ids. `fill` is a plain function
// pointer, so the lambdas passed here cannot capture, and must find everything through the id.
void FillPage(const Node& page, std::span<const int> ids, void (*fill)(int id, const Node& item)) {
  auto& scroll = page.Get<ScrollView>();
  TransformEx::HideChilds(scroll.Content());
  for (int index = 0; const int id : ids) fill(id, GameScript::GetParentItem(scroll.Content(), index++));
  scroll.ScrollToTop();
  // The hint stands in for the rows when there are none.
  SetActive(page, "tipT", ids.empty());
}

}  // namespace

void ShowIdentity(const Node& window, const D_Npc& npc) {
  const C_figure_char& character = npc.Get_C_Char();
  SetSprite(window, "headImg", ImageManager::GetFigure(npc));
  SetText(window, "nameT/Text", Plain(npc.name));
  SetText(window, "raceT/Text", Plain(World().GetRaceName(npc.race)));
  window.Get<ElementBadge>("sxT").Show(npc.elem);
  SetText(window, "levelT/Text", npc.LevelRow().name);
  SetText(window, "ageT/Text", AgeText(npc));
  SetText(window, "chartT", fmt::format("<b>{}</b>:{}", character.name, character.desc));
  SetText(window, "zlT/Text", GameScript::ValueAddUnit(npc.GetAtt()));
  SetActive(window, "qyT", World().IsFate(npc.id) != 0);
  SetActive(window, "deathT", !npc.IsAlive());
}

void ShowAttributes(const Node& window, const D_Npc& npc) {
  for (const Label& label : kAttributes) {
    const Node& cell = window.Child(label.path);
    // Only 业力 can be locked: until the world has the road 因果之道, its text is blank and the lock
    // shows.
    const bool known = label.prop != figure_prop::业力 || World().HasRoad(C_Enume::road_item::因果之道);
    // A negative 功德 is shown as 0, while the other attributes keep their sign.
    const int value = label.prop == figure_prop::功德 ? std::max(npc.GetProp(label.prop), 0) : npc.GetProp(label.prop);
    SetText(cell, "Text",
            known ? fmt::format("{}:<color=blue>{}</color>", C_Enume::AttributeName(label.prop), value) : "");
    SetActive(cell, "Lock", !known);
    // Bound whether or not the cell is locked, so a locked attribute can still be explained.
    BindButton(cell, ".", [prop = label.prop] { ShowNotice("提示", Tables().figureProp[prop].desc); });
  }
}

void ShowCultivation(const Node& window, const D_Npc& npc) {
  // The top level is the one without a successor in the table. It gets a full bar and returns
  // early, as there is no next step to give a chance for.
  if (!Tables().figureLevel.contains(npc.Level + 1)) {
    ShowProgress(window, "expBar", 1);
    return SetText(window, "expT", "最高等级");
  }
  const C_Figure_level& level = npc.LevelRow();
  // A level that needs no experience counts as full, which avoids a division by zero. Otherwise 30
  // of 120 gives 0.25, shown as 25.00%.
  const float share = level.exp > 0 ? static_cast<float>(npc.exp) / static_cast<float>(level.exp) : 1;
  // UpRateLevel counts in tenths of a percent: 125 becomes 12.5, and anything negative becomes 0.
  // At 0 the red note names the 根骨 that has to be exceeded.
  const float rate = static_cast<float>(std::max(npc.UpRateLevel(level.up_calc), 0)) / 10;
  const std::string note = rate > 0 ? "" : fmt::format("<color=red>(根骨 需>{})</color>", level.up_calc);
  ShowProgress(window, "expBar", share);
  SetText(window, "expT",
          fmt::format("升级进度:<color=green>{:.2f}%</color> 突破概率:<color=green>{}%</color> {}", share * 100,
                      FloatText(rate), note));
}

void ShowTreasures(const Node& page, const D_Npc& npc) {
  FillPage(page, npc.goods, [](int id, const Node& item) {
    // The being holds only ids; the treasure itself is a record of the world.
    const D_Goods& treasure = World().goods[id];
    SetSprite(item, "icon", ImageManager::GetGoods(treasure));
    SetText(item, "nameT", Plain(treasure.name));
    SetText(item, "elemT", "(" + ElementName(treasure.elem) + ")");
    SetText(item, "attT", "战力+" + GameScript::Value_Int_AddUnit(treasure.att));
    SetText(item, "sxT", Tables().equipLevel[treasure.level].name);
  });
}

void ShowSkills(const Node& page, const D_Npc& npc) {
  FillPage(page, npc.skills, [](int id, const Node& item) {
    // Skills come from the tables, unlike treasures and foods, which are looked up in the world.
    const C_Skill_item& skill = Tables().skillItem[id];
    SetText(item, "nameT", fmt::format("{} ({})", skill.name, ElementName(skill.elem)));
    SetText(item, "attT", fmt::format("战力加成:{}%", skill.power_add));
    SetText(item, "sxT", Tables().skillLevel[skill.level].name);
  });
}

void ShowFoods(const Node& page, const D_Npc& npc) {
  FillPage(page, npc.foods, [](int id, const Node& item) {
    const D_Food& food = World().food[id];
    SetSprite(item, "icon", ImageManager::GetFood(food.tp));
    SetText(item, "nameT", Plain(food.name));
    SetText(item, "attT", fmt::format("{}+{}", Tables().foodChar[food.charID].name, food.v));
  });
}

void ShowBonuses(const Node& page, const D_Npc& npc) {
  for (const Label& label : kBonuses) {
    SetText(
        page, label.path,
        fmt::format("{}:<color=green>{}%</color>", C_Enume::AttributeName(label.prop), npc.Get_Prop_Add(label.prop)));
  }
}

}  // namespace quillon::BeingSheet
