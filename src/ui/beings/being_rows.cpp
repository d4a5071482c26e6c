/*
 * Collects the world's beings as lists of pointers, sorts and searches them, and fills what their
 * rows have in common. The pointers lead to the records in npcList itself, so a change made
 * through them changes the world, and a list is valid only while those records stay in place.
 * Searches answer through a FindBack, which gets the matches, or nullopt for an empty name. When
 * nothing matches it is not called, and a toast appears instead.
 */
#include "ui/beings/being_rows.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "foundation/toolkit/number_text.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_control.h"
#include "world/record/d_main.h"

namespace quillon {

BeingList EveryBeing() {
  BeingList beings;
  beings.reserve(World().npcList.size());
  for (D_Npc& npc : World().npcList) beings.push_back(&npc);
  return beings;
}

BeingList DeadBeings() {
  BeingList beings = EveryBeing();
  std::erase_if(beings, [](const D_Npc* npc) { return npc->IsAlive(); });
  return beings;
}

void SortByLevel(BeingList& beings, const std::function<int(const D_Npc&)>& rank) {
  // Each being is read once, where comparing the records would fetch it a dozen times.
  std::vector<std::pair<std::tuple<int, int, int>, D_Npc*>> keyed;
  keyed.reserve(beings.size());
  // The keys sort upwards, so the level is negated: levels 3 and 5 become -3 and -5, and 5 comes
  // first. Without a rank every being gets 0, which leaves the id to decide.
  for (D_Npc* npc : beings) keyed.push_back({{Negate(npc->Level), rank ? rank(*npc) : 0, npc->id}, npc});
  std::ranges::sort(keyed);
  std::ranges::transform(keyed, beings.begin(), [](const auto& entry) { return entry.second; });
}

void SearchBeings(const BeingList& beings, const std::function<bool(const D_Npc&)>& wanted, const FindBack& findBack) {
  BeingList matches;
  std::ranges::copy_if(beings, std::back_inserter(matches), [&wanted](const D_Npc* npc) { return wanted(*npc); });
  if (matches.empty()) return Toast("没找到对应生灵");
  findBack(std::move(matches));
}

void BindNameSearch(const Node& bar, BeingList beings, FindBack findBack) {
  auto& input = bar.Get<InputField>("InputField");
  input.SetText("");
  // The button keeps its own copy of the list as it was when bound, but only a reference to the
  // input field, which must live as long as the binding.
  BindButton(bar, "BtnNPC", [&input, beings = std::move(beings), findBack = std::move(findBack)] {
    const std::string text = input.GetText();
    if (text.empty()) {
      findBack(std::nullopt);
      return Toast("查找不能为空");
    }
    SearchBeings(
        beings, [&text](const D_Npc& npc) { return npc.name.find(text) != std::string::npos; }, findBack);
  });
}

void FillBeingRow(const Node& row, D_Npc& npc, NPC_XQ_Panel* details) {
  SetSprite(row, "icon", ImageManager::GetFigure(npc));
  SetText(row, "nameT", Plain(npc.name));
  // The button holds the being by reference, so the record must outlast the row's binding.
  if (details) BindButton(row, "icon", [details, &npc] { details->ShowXPPanel(npc); });
}

std::string PowerText(const D_Npc& npc) { return "战力:" + GameScript::Value_Int_AddUnit(npc.GetAtt()); }

std::string TreasureCountText(const D_Npc& npc) {
  return fmt::format("灵宝数:({}/{})", npc.goods.size(), npc.LevelRow().cell);
}

std::string ElementName(int elem) { return elem == C_Enume::kNoElement ? "通用" : Tables().elemItem[elem].name; }

void ElementBadge::Describe(Fields& fields) {
  fields.Value("colors", colors_);
  fields.Value("label", label_);
}

void ElementBadge::Show(int elem) const {
  SetText(node(), label_, ElementName(elem));
  // With five colours, element 1 takes index 0, and element 7 is clamped to 5 and takes index 4.
  // The test for an empty list also keeps the clamp's upper bound from falling below its lower
  // one.
  if (!colors_.empty()) node().Get<Image>().color = colors_[std::clamp(elem, 1, Count(colors_)) - 1];
}

}  // namespace quillon
