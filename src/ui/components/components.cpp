/*
 * Hands the component types to the scene registry in three calls: general scene pieces, the parts
 * of dragging together with SpareHeight, and the aids for debugging.
 */
#include "ui/components/components.h"

#include "engine/scene/registry.h"
#include "ui/components/drag_and_drop.h"
#include "ui/components/environment_manager.h"
#include "ui/components/hyper_link.h"
#include "ui/components/model_click.h"
#include "ui/components/other_data.h"
#include "ui/components/paddle_control.h"
#include "ui/components/scene_settings.h"
#include "ui/components/spare_height.h"
#include "ui/components/ui_manager.h"
#include "ui/debug/debug_control.h"
#include "ui/debug/probes.h"
#include "ui/debug/show_fps.h"

namespace quillon {

void RegisterComponents(Registry& registry) {
  // A type has to be listed in one of these calls before a scene file can use it, and its header
  // has to be included above.
  registry.Add<HyperLink, ModelClick, SceneSettings, FPS60, PaddleControl, EnvironmentManager, UIManager, OtherData>();
  registry.Add<MouseDragControl, SuspensionPanel, fingerControl, CubeCollider, SpareHeight>();
  // For a developer to place; no shipped scene holds them.
  registry.Add<DebugControl, ShowFPS, Test, ClickRayCastHitControl, SelfScrollView>();
}

}  // namespace quillon
