/*
 * Carries a picture from press to release. A press on a MouseDragControl gives its image to the
 * one SuspensionPanel, which then moves its own copy to the pointer in each frame. The release
 * hides that copy and runs the drop handler, which can ask IsSet whether a target was reached.
 * Apart from this, CubeCollider tells fingerControl which plane the probe touches.
 */
#include "ui/components/drag_and_drop.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

namespace quillon {
namespace {

// From the middle of `node` to a point of the canvas, in the units of the node's parent.
Vec2 WayTo(const Node& node, Vec2 point) {
  return node.Parent()->ToCanvas().Inverse()(point) - node.ToParent()(node.Size() / 2.f);
}

}  // namespace

void MouseDragControl::InitData(Handle<Image> image, DragEvent dropped, std::any data, std::function<void()> pressed) {
  isMove = true;
  dragEvents = std::move(dropped);
  nData = std::move(data);
  showImage = std::move(image);
  downClick = std::move(pressed);
}

void MouseDragControl::Describe(Fields& fields) { fields.Reference("nScroll", nScroll); }

void MouseDragControl::OnPointerDown(const PointerEvent&) {
  if (!isMove) return;
  if (dragEvents) {
    if (showImage) SuspensionPanel::nInstace->SetDragImg(true, showImage.Get());
    // Called through a copy, so that a callback which runs InitData again does not replace the
    // function that is still running.
    if (const auto pressed = downClick) pressed();
  } else {
    LogInfo("没有初始化，名字:{}", node().Name());
  }
  if (nScroll) nScroll->enabled = false;
}

void MouseDragControl::OnPointerUp(const PointerEvent&) {
  if (!isMove) return;
  // Hiding leaves the picture's position as it was, so the drop handler below can still measure
  // from it.
  SuspensionPanel::nInstace->SetDragImg(false);
  if (const auto dropped = dragEvents) Guard([&] { dropped(*this); });
  if (nScroll) nScroll->enabled = true;
}

void SuspensionPanel::SetDragImg(bool show, const Image* image) {
  isShowDragImg = show;
  dragImg->node().SetActive(show);
  if (!show || !image) return;
  dragImg->SetSprite(image->GetSprite());
  dragImg->node().SetSize(image->node().Size());
}

bool SuspensionPanel::IsSet(const Node& target) const {
  constexpr float kReach = 80;
  // The distance is in the units of the target's parent, from middle to middle. A picture 48
  // across and 64 up from the target is exactly 80 away and does not count.
  return glm::length(WayTo(target, dragImg->node().CanvasBounds().Centre())) < kReach;
}

void SuspensionPanel::Describe(Fields& fields) { fields.Reference("dragImg", dragImg); }

void SuspensionPanel::OnFrame(float /*seconds*/) {
  if (!isShowDragImg) return;
  Node& picture = dragImg->node();
  // Adds the remaining way to the present position, which brings the picture's middle onto the
  // pointer wherever its anchor lies.
  picture.position = {Vec2(picture.position) + WayTo(picture, Stage::Current().input.PointerPosition()), 0};
  if (fingerControl::nInstace) fingerControl::nInstace->nCube->position = Vec3(0);
}

void fingerControl::Describe(Fields& fields) { fields.Reference("nCube", nCube); }

void CubeCollider::Describe(Fields& fields) { fields.Reference("finger", finger); }

void CubeCollider::OnFixedStep(float /*seconds*/) {
  Node* plane = nullptr;
  for (const Collider* other : node().Get<Collider>().Touching()) {
    if (other->node().Name() == "HitPlane") plane = &other->node();
  }
  // Runs during contact and once more after it ends, to clear the plane with null. After that `tr`
  // is left alone until the next contact.
  if (plane || touching_) finger->SetTR(plane);
  touching_ = plane != nullptr;
}

}  // namespace quillon
