/*
 * Enters the interface's behaviours into one registry, partly through the functions for
 * animations, components and the map, and partly by naming the types here.
 */
#include "ui/behaviours.h"

#include "engine/scene/registry.h"
#include "ui/animation/animations.h"
#include "ui/beings/find_npc_panel.h"
#include "ui/beings/npc_panel.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/components/components.h"
#include "ui/fight/fight_panel.h"
#include "ui/guide/guide_control.h"
#include "ui/kit/bars.h"
#include "ui/kit/form_control.h"
#include "ui/kit/item_btn.h"
#include "ui/kit/sound_control.h"
#include "ui/lists/item_title.h"
#include "ui/lists/report_ctrl.h"
#include "ui/lists/show_item.h"
#include "ui/map/map_behaviours.h"
#include "ui/messages/fun_tips_panel.h"
#include "ui/messages/save_panel.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "ui/targets/npc_list_panel.h"
#include "ui/targets/set_cave_list_panel.h"

namespace quillon {

// A behaviour that scenes are to use needs an entry in one of these lists or in one of the three
// functions called first. Add takes the classes as template arguments, so a type named here also
// needs its header included above. The grouping into several calls only keeps related types
// together.
void RegisterUiBehaviours(Registry& registry) {
  RegisterAnimations(registry);
  RegisterComponents(registry);
  RegisterMap(registry);
  registry.Add<FormControl, ViewControl, BlankBtn, PopIn, SoundControl, Bar, ClearOfBars>();
  registry.Add<itemBtn, ToggleBtn, ObjClick, ItemInput, ItemSlider, UIExtdClick, UIMultiClick>();
  registry.Add<item_title, item_view, ScrollItem, ReportCtrl, StringCell, ShowItemManager, ShowItem>();
  registry.Add<NPCPanel, FindNPCPanel, NPC_XQ_Panel, ElementBadge, NpcListPanel, SetCaveListPanel>();
  registry.Add<FightControl, FightPanel>();
  registry.Add<GuideControl, GuideItem>();
  registry.Add<TipsControl, TipsPanel, OnePanel, TwoPanel, FunTipsPanel, SavePanel>();
}

}  // namespace quillon
