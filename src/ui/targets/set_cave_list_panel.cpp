/*
 * Fills a picker with the lands that nobody holds, ordered for one being, and hands the clicked
 * land to the caller's listener. Opening it sets the listener, collects pointers into the world's
 * land table and gives them to the list view, which fills each row through a callback; the row's
 * button then raises the event and closes the panel.
 */
#include "ui/targets/set_cave_list_panel.h"

#include <algorithm>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/labels.h"
#include "world/record/d_main.h"

namespace quillon {

void SetCaveListPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("tipT", tipT);
  fields.Reference("mLoopListView_cave", mLoopListView_cave);
}

void SetCaveListPanel::InitReincarnation_Cave(SetCaveEvents back, const D_Npc& npc) {
  caveEvents.Clear();
  caveEvents.Add(std::move(back));
  Show();
  std::vector<D_Cave*> lands;
  for (D_Cave& land : World().dCave) {
    if (!D_Main::GetCave_Npc(land)) lands.push_back(&land);
  }
  // Lands without an element, or with the being's own, move to the front. Only that part is sorted
  // below; the rest follow in table order.
  const auto others = std::stable_partition(lands.begin(), lands.end(), [&npc](const D_Cave* land) {
    return land->elem == C_Enume::kNoElement || land->elem == npc.elem;
  });
  std::ranges::stable_sort(lands.begin(), others, std::greater(), &D_Cave::value);
  mDataSourceMgr_cave.Show(*mLoopListView_cave, lands,
                           [this](const Cave_t_Data& record, Node& row) { Set_Reincarnation_Cave(*record.d, row); });
  tipT->SetActive(lands.empty());
}

void SetCaveListPanel::Set_Reincarnation_Cave(D_Cave& land, const Node& row) {
  SetSprite(row, "icon", ImageManager::GetCave(land));
  SetText(row, "nameT", Plain(land.name));
  SetText(row, "attT", ElementLabel(land.elem));
  SetText(row, "descT", EffectLabel(land));
  BindButton(row, "Btn", [this, &land] {
    caveEvents(land);
    Close();
  });
}

}  // namespace quillon
