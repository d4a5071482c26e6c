// Dragging a picture out of a list and dropping it: the thing that is dragged, the picture that follows the pointer,
// and the probe that tells what lies beneath it in space.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace quillon {

class Image;
class ScrollView;

// Inert until InitData.
class MouseDragControl : public Behaviour {
 public:
  using DragEvent = std::function<void(MouseDragControl&)>;

  void InitData(Handle<Image> image, DragEvent dropped, std::any data, std::function<void()> pressed);
  void RemoveMove() { isMove = false; }

  void Describe(Fields& fields) override;
  bool TakesTaps() const override { return isMove; }
  bool TakesDrags() const override { return isMove; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  std::any nData = std::string();

 private:
  DragEvent dragEvents;  // runs on the release
  std::function<void()> downClick;
  Handle<Image> showImage;
  Handle<ScrollView> nScroll;  // stands still during the drag
  bool isMove = false;
};

class SuspensionPanel : public Behaviour {
 public:
  static inline Handle<SuspensionPanel> nInstace;

  // When showing, the picture takes the sprite and size of `image`.
  void SetDragImg(bool show, const Image* image = nullptr);
  // Whether the picture is near enough to be dropped on `target`.
  bool IsSet(const Node& target) const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { nInstace = this; }
  void OnFrame(float seconds) override;

 private:
  Handle<Image> dragImg;
  bool isShowDragImg = false;
};

class fingerControl : public Behaviour {
 public:
  static inline Handle<fingerControl> nInstace;

  void SetTR(Handle<Node> object) { tr = std::move(object); }

  void Describe(Fields& fields) override;

  Handle<Node> tr;     // the plane that the probe touches
  Handle<Node> nCube;  // the probe

 protected:
  void OnCreate() override { nInstace = this; }
};

// Goes on the probe, beside its Collider.
class CubeCollider : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnFixedStep(float seconds) override;

 private:
  Handle<fingerControl> finger;
  bool touching_ = false;
};

}  // namespace quillon
