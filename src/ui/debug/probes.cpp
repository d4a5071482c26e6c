/*
 * Offers two actions that change the world directly, and logs pointer presses and drags for the
 * developer. Nothing here keeps state between frames.
 */
#include "ui/debug/probes.h"

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "foundation/toolkit/camera_tools.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {

void Test::Test_Click() const {
  // A `value` of 50 is passed on as -50. It is widened before the minus sign because the negative
  // of the lowest int does not fit in an int; Saturate then brings the result back into range.
  World().SetAttribute(C_Enume::prop_item::劫力, Saturate<int>(-int64_t{value}));
  View().UpdateDown();
}

void Test::RemoveForce() { World().force.Remove(1); }

void Test::Describe(Fields& fields) {
  fields.Value("value", value);
  fields.Action("Test_Click", [this] { Test_Click(); });
  fields.Action("RemoveForce", RemoveForce);
}

void ClickRayCastHitControl::OnFrame(float /*seconds*/) {
  if (!Stage::Current().input.WasPointerPressed()) return;
  LogInfo("{}点击鼠标左键", TAG);
  const auto hit = GameScript::Camera_Ray();
  // A press that hits nothing leaves only the first log line.
  if (!hit) return;
  const std::string& name = hit->collider->node().Name();
  const std::string& tag = hit->collider->tag;
  LogInfo("{}", name);
  LogInfo("{}点中： name = {}点中： tag = {}", TAG, name, tag);
  if (name == "Cube" || tag == "CubeRed") LogInfo("点中{}", name);
}

void SelfScrollView::Describe(Fields& fields) { fields.Reference("nContent", nContent); }

void SelfScrollView::OnDrag(const PointerEvent&) { LogInfo("~~~~AAAA"); }

void SelfScrollView::OnEndDrag(const PointerEvent&) { LogInfo("~~~~BBB"); }

void SelfScrollView::OnCreate() {
  // A reference set in the scene wins; the usual child path is only the fallback.
  if (!nContent) nContent = node().Find("Viewport/Content");
}

}  // namespace quillon
