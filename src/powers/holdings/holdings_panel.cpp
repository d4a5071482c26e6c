/*
 * Implements both holdings lists with one template, whose Kind argument supplies the tables, texts
 * and world methods in which they differ. InitUI sorts the world's records into titled groups and
 * hands them to the tree, which calls ShowItem to fill a row. Upgrades and re-rolls pay first,
 * then change the record by its id, and then rebuild the groups, since a new level can move a
 * record under another title. A grant rebuilds them through a callback.
 */
#include "powers/holdings/holdings_panel.h"

#include <map>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/labels.h"
#include "ui/kit/price.h"
#include "ui/messages/tips_control.h"
#include "ui/targets/npc_list_panel.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {

// The Kind for caves. The pointers to members let the template reach the fields and methods of
// D_Main, ConfTables and NpcListPanel without a virtual call or a branch, so each constant here
// needs a counterpart of the same name in the other Kind.
struct Lands {
  using Record = D_Cave;

  static constexpr int kPrompt = C_Enume::promptKind::福地;
  static constexpr const char* kUnheld = "无主福地";
  static constexpr bool kRefreshesBar = false;
  static constexpr auto kRecord = &Cave_t_Data::d;
  static constexpr auto kAll = &D_Main::dCave;
  static constexpr auto kLevels = &ConfTables::caveLevel;
  static constexpr auto kGrant = &NpcListPanel::Init_CY_Caves;
  static constexpr auto kSetLevel = &D_Main::Set_Cave_level;
  static constexpr auto kReroll = &D_Main::Set_Up_Cave;

  static const D_Npc* Holder(const D_Cave& land) { return D_Main::GetCave_Npc(land); }
  static const Sprite* Picture(const D_Cave& land) { return ImageManager::GetCave(land); }
  static std::string Effect(const D_Cave& land) { return EffectLabel(land); }
};

// The Kind for goods. Unlike with caves, a payment also refreshes the view, the holder is looked
// up by the id stored in the record, and the effect is a bare number.
struct Treasures {
  using Record = D_Goods;

  static constexpr int kPrompt = C_Enume::promptKind::法宝;
  static constexpr const char* kUnheld = "无主法宝";
  static constexpr bool kRefreshesBar = true;
  static constexpr auto kRecord = &Spot_t_Data::g;
  static constexpr auto kAll = &D_Main::goods;
  static constexpr auto kLevels = &ConfTables::equipLevel;
  static constexpr auto kGrant = &NpcListPanel::Init_CY_Equip;
  static constexpr auto kSetLevel = &D_Main::Set_Goods_level;
  static constexpr auto kReroll = &D_Main::Set_Up_Goods;

  static const D_Npc* Holder(const D_Goods& treasure) { return World().npcList.Find(treasure.npcID); }
  static const Sprite* Picture(const D_Goods& treasure) { return ImageManager::GetGoods(treasure); }
  static std::string Effect(const D_Goods& treasure) { return std::to_string(treasure.att); }
};

namespace {

// Builds the titled groups: unheld records of any level come first, then the held ones by falling
// level. With a held and an unheld record at level 3 and a held one at level 1, the result is the
// unheld group, level 3, level 1. The groups point into the world's own records and copy none of
// them.
template <class Kind>
TitledGroups<typename Kind::Record*> Groups() {
  using Records = std::vector<typename Kind::Record*>;
  // The reversed comparison makes the loop below run from the highest level down.
  std::map<int, Records, std::greater<>> byLevel;
  for (auto& holding : World().*Kind::kAll) byLevel[holding.level].push_back(&holding);

  Records unheld;
  TitledGroups<typename Kind::Record*> groups;
  for (const auto& [level, holdings] : byLevel) {
    Records held;
    for (auto* holding : holdings) (Kind::Holder(*holding) ? held : unheld).push_back(holding);
    // A level whose records are all unheld gets no title of its own.
    if (!held.empty()) groups.emplace_back((Tables().*Kind::kLevels)[level].name, std::move(held));
  }
  // Inserted at the front only now, because the unheld records are complete only after all levels
  // have been seen.
  if (!unheld.empty()) groups.emplace(groups.begin(), Kind::kUnheld, std::move(unheld));
  return groups;
}

// Returns false when the price was not paid, and callers must then change nothing.
template <class Kind>
bool Pay(const Cost& price) {
  if (!PayOrRefuse(price, "")) return false;
  if (Kind::kRefreshesBar) View().UpdateDown();
  return true;
}

}  // namespace

template <class Kind, class RowData>
void HoldingsPanel<Kind, RowData>::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("mLoopListView", mLoopListView);
  fields.Reference("tipT", tipT);
  fields.Reference("npcListPanel", npcListPanel);
}

template <class Kind, class RowData>
void HoldingsPanel<Kind, RowData>::InitUI(bool isShowTop) {
  SetText(node(), "tsT", C_Enume::GetTSTips(Kind::kPrompt));
  const auto groups = Groups<Kind>();
  tree_.ShowKeepingFolds(
      *mLoopListView, groups, [this](const RowData& record, Node& row) { ShowItem(record, row); }, isShowTop);
  tipT->SetActive(groups.empty());
}

template <class Kind, class RowData>
void HoldingsPanel<Kind, RowData>::ShowItem(const RowData& record, Node& row) {
  // The row data only carries a pointer to the record; `kRecord` says in which of its fields.
  auto& holding = *(record.*Kind::kRecord);
  SetSprite(row, "Image", Kind::Picture(holding));
  SetText(row, "nameT", Plain(holding.name));
  row.Get<ElementBadge>("propT").Show(holding.elem);
  SetText(row, "propT", ElementLabel(holding.elem));
  SetText(row, "attT", Kind::Effect(holding));

  const D_Npc* holder = Kind::Holder(holding);
  SetText(row, "descT", holder ? Plain(holder->name) + " 持有" : fmt::format("{}，可赐予", Kind::kUnheld));
  SetActive(row, "Btn", !holder);
  BindButton(row, "Btn", [this, &holding] { ((*npcListPanel).*Kind::kGrant)(holding, [this] { InitUI(false); }, {}); });

  const auto& levels = Tables().*Kind::kLevels;
  const auto& level = levels[holding.level];
  // Null when the table has no row for the following level.
  const auto* next = levels.Find(holding.level + 1);
  SetText(row, "levelT", next ? "" : level.name + " (MAX)");
  // The next row counts as an upgrade only if it is of the same kind, as one table can hold
  // several kinds one after the other. The null test has to come first.
  SetActive(row, "upBtn", next && next->kind == level.kind);
  const Cost upgrade(level.upg_cost);
  ShowPrice(row, "upBtn/xhT", upgrade);
  // Follows `next` without a test, so it relies on the button being hidden when there is no next
  // level.
  BindButton(row, "upBtn", [this, id = holding.id, upgrade, next] {
    if (!Pay<Kind>(upgrade)) return;
    (World().*Kind::kSetLevel)(id, next->level);
    InitUI(false);
    Toast("已提升至 " + next->name);
  });

  const Cost reroll(level.upd_cost);
  ShowPrice(row, "czBtn/xhT", reroll);
  BindButton(row, "czBtn", [this, id = holding.id, reroll] {
    const std::string receipt = "消耗: " + reroll.Text();
    if (!Pay<Kind>(reroll)) return;
    (World().*Kind::kReroll)(id);
    InitUI(false);
    Toast(receipt);
  });
}

template <class Kind, class RowData>
void HoldingsPanel<Kind, RowData>::BtnBinding(Node& title, Node& itemPanel) {
  title.SetActive(true);
  itemPanel.SetActive(true);
  TransformEx::HideChilds(itemPanel);
  // Works from the panel's present state, so it stays in step if other code folds the panel.
  BindButton(title, ".", [panel = Handle(&itemPanel)] { panel->SetActive(!panel->IsActive()); });
}

// The template bodies are visible only here, while the header declares both instances extern.
// Another Kind therefore needs a line in each place, or its users will not link.
template class HoldingsPanel<Lands, Cave_t_Data>;
template class HoldingsPanel<Treasures, Spot_t_Data>;

}  // namespace quillon
