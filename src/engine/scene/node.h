// A scene is a tree of named nodes. A node is a rectangle in its parent, with a transform, children and behaviours.
// Sizes and places are worked out when they are asked for, so they are never out of date.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace quillon {

struct Blueprint;

enum class Flow { None, Row, Column, Grid };

// How a node takes its size and place. docs/scenes.md explains each of these under its attribute's name.
struct Box {
  Vec2 size{0};
  Vec2 maxSize{1e9f};
  Vec2 minSize{0};
  Vec2 anchor{0};             // a point of the parent, as fractions of its size
  std::optional<Vec2> pivot;  // the point of this node that stands there; by default the same fractions
  glm::bvec2 fills{false};    // spans the parent but for `margin`
  glm::bvec2 fits{false};     // as large as its content
  Edges margin;
  float grow = 0;         // its share of what a row or column has left
  bool floating = false;  // the parent's flow passes it over

  Flow flow = Flow::None;
  Edges padding;
  Vec2 gap{0};
  float justify = 0;  // where the children stand along the flow: 0 at its start, 1 at its end
  int columns = 1;
};

class Node final : public Object {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;

  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& ChildAt(int index) const;
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  bool IsWithin(const Node& ancestor) const;

  // A path is "Scroll/Viewport". It may hold ".." and ".", and may start at the scene's root with "/" or at the first
  // node of a name anywhere in the scene with "#Name". Find gives nothing where Child throws.
  Node* Find(std::string_view path) const;
  Node& Child(std::string_view path) const;

  template <class T>
  T* TryGet() const {
    for (const auto& behaviour : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }
  // The behaviour of this node or of the node at `path`; throws when there is none.
  template <class T>
  T& Get(std::string_view path = ".") const {
    const Node& owner = Child(path);
    T* found = owner.TryGet<T>();
    if (!found) owner.FailOnMissing(typeid(T));
    return *found;
  }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

  Node& AddChild(std::unique_ptr<Node> child);
  Node& AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }
  // A new last child of `parent`, as the scene file describes this node: what code has changed since is not copied.
  Node& Clone(Node& parent) const;
  void SetParent(Node& parent);
  // Draws the node above its siblings.
  void MoveToFront();
  // The node lives until the end of the frame.
  void Destroy();

  // IsActive is the node's own switch; IsShown also needs every ancestor's.
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }
  void SetActive(bool active);

  const Box& GetBox() const { return box_; }
  Box& EditBox();
  Vec2 Size() const { return {Extent(0), Extent(1)}; }
  float Width() const { return Extent(0); }
  float Height() const { return Extent(1); }
  // Fixes the size, where it filled or fitted before.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetExtent(0, width); }
  void SetHeight(float height) { SetExtent(1, height); }
  // A behaviour calls this when its preferred size changes.
  static void InvalidateLayout() { ++layoutEpoch_; }
  // Changes whenever a size, a switch, a child, a picture or a measured text anywhere does.
  static uint64_t LayoutEpoch() { return layoutEpoch_; }

  // From this node's space, whose origin is its top-left corner, to its parent's and to the canvas.
  Affine ToParent() const;
  Affine ToCanvas() const;
  Rect CanvasBounds() const { return ToCanvas().Bounds({{0, 0}, Size()}); }

  Vec3 position{0};  // added to the place that the box gives
  Vec3 scale{1};
  Vec3 rotation{0};   // degrees; on the canvas only z counts, clockwise
  Vec2 origin{0.5f};  // what scale and rotation leave in place, as fractions of the size
  Color tint;         // multiplies the colours of the whole subtree; its alpha is the opacity

  std::optional<int> layer;  // the subtree draws and takes taps in this sorting layer, outside its ancestors' clipping
  bool clips = false;        // descendants are cut to this rectangle
  bool blocks = false;       // nothing beneath takes a tap through it
  bool veiled = false;       // the subtree is not drawn but still takes taps; what draws in a layer of its own shows

 private:
  friend class SceneBuilder;
  friend class Stage;
  friend class Walk;

  struct Cached {
    uint64_t epoch = 0;
    float value = 0;
  };

  [[noreturn]] void FailOnMissing(const std::type_info& type) const;
  Node* FindDescendant(std::string_view name) const;
  std::unique_ptr<Node> Detach();
  void UpdateShown();
  void MarkShown(bool shown, std::vector<Handle<Behaviour>>& changed);
  static void Notify(Behaviour& behaviour);
  void NotifyDestroy();

  void SetExtent(int axis, float extent);
  float Extent(int axis) const;
  float MeasureExtent(int axis) const;
  float ContentExtent(int axis) const;
  float GrownExtent(int axis) const;
  bool InFlow() const;
  bool Grows(int axis) const;
  bool FollowsParent(int axis) const;
  float CellWidth() const;
  float FlowLength(int axis) const;
  void ArrangeFlow() const;
  Vec2 Corner() const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::shared_ptr<const Blueprint> blueprint_;
  bool active_ = true;
  bool shown_ = false;
  Box box_;

  static inline uint64_t layoutEpoch_ = 1;
  mutable Cached extents_[2];
  mutable uint64_t flowEpoch_ = 0;
  mutable Vec2 flowCorner_{0};
};

}  // namespace quillon
