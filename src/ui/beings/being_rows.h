// What every list of beings shares: its order, its name search and the common part of its rows.
// The templates "being_row" and "search_bar" that these fill are in scenes/being_kit.xml.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

class D_Npc;
class NPC_XQ_Panel;

using BeingList = std::vector<D_Npc*>;
// What a search found. Nothing asks a screen for its own full list.
using FoundBeings = std::optional<BeingList>;
using FindBack = std::function<void(const FoundBeings&)>;

// In the order of the world's table.
BeingList EveryBeing();
BeingList DeadBeings();

// Highest level first. Within a level the lowest `rank` comes first, and then the lowest id.
void SortByLevel(BeingList& beings, const std::function<int(const D_Npc&)>& rank = {});

// Hands the wanted beings to `findBack`, or tells the player that there are none.
void SearchBeings(const BeingList& beings, const std::function<bool(const D_Npc&)>& wanted, const FindBack& findBack);
// Empties the bar's "InputField" and makes its "BtnNPC" search the names. An empty text asks for the full list.
void BindNameSearch(const Node& bar, BeingList beings, FindBack findBack);

// Fills "icon" and "nameT". With `details`, a tap on the portrait opens the being there.
void FillBeingRow(const Node& row, D_Npc& npc, NPC_XQ_Panel* details = nullptr);
// As in "战力:42万".
std::string PowerText(const D_Npc& npc);
// As in "灵宝数:(1/3)".
std::string TreasureCountText(const D_Npc& npc);
// The element that a treasure, land or skill suits; "通用" when it suits all.
std::string ElementName(int elem);

// Gives its node's image the colour of an element, and writes the element's name into `label`.
class ElementBadge : public Behaviour {
 public:
  void Show(int elem) const;
  void Describe(Fields& fields) override;

 private:
  std::vector<Color> colors_;  // from element 1 on; the last serves all further ones
  std::string label_ = ".";
};

}  // namespace quillon
