/*
 * Keeps the tree of nodes and tells behaviours when they come into view and leave it. A parent
 * owns its children, and a change of place runs through Detach and AddChild. AddChild and
 * SetActive both end in UpdateShown, which first marks the subtree and then has Notify call the
 * callbacks. Destroy hands the node to the stage, which also holds the routines that behaviours
 * start.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/stage.h"

namespace quillon {

Node::~Node() { Expire(); }

std::string Node::Path() const {
  // The root's own name is left out of its descendants' paths, which gives "Scroll/Viewport"
  // rather than "Root/Scroll/Viewport".
  if (!parent_) return name_;
  return parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

Node& Node::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("\"{}\" has no child {}", Path(), index);
  return *children_[index];
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// The shallowest match wins, so a screen is found before a row of some other screen that shares its name.
Node* Node::FindDescendant(std::string_view name) const {
  // Breadth first. It compares children only, so a node does not find itself.
  std::vector<const Node*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->name_ == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  auto* node = const_cast<Node*>(this);
  if (path.starts_with('/') || path.starts_with('#')) {
    while (node->parent_) node = node->parent_;
  }
  while (node && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    if (step == "..") {
      node = node->parent_;
    } else if (step.starts_with('#')) {
      // In mid-path this searches below the node reached so far, not the whole scene.
      node = node->FindDescendant(step.substr(1));
    } else if (!step.empty() && step != ".") {
      const auto found =
          std::ranges::find_if(node->children_, [step](const auto& child) { return child->name_ == step; });
      node = found == node->children_.end() ? nullptr : found->get();
    }
  }
  return node;
}

Node& Node::Child(std::string_view path) const {
  Node* found = Find(path);
  if (!found) Fail("\"{}\" has no child \"{}\"", Path(), path);
  return *found;
}

void Node::FailOnMissing(const std::type_info& type) const { Fail("\"{}\" carries no {}", Path(), TypeName(type)); }

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& attached = *behaviours_.emplace_back(std::move(behaviour));
  attached.node_ = this;
  InvalidateLayout();
  // If the node is shown, OnCreate and OnActivate run in here, before the caller has the behaviour
  // back; `node_` must be set by then.
  Notify(attached);
  return attached;
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  InvalidateLayout();
  added.UpdateShown();
  return added;
}

Node& Node::Clone(Node& parent) const {
  if (!blueprint_) Fail("\"{}\" cannot be cloned: no scene file describes it", Path());
  return SceneBuilder::Build({&blueprint_, 1}, parent);
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  // `shown_` stays as it is, so a shown node put back under a shown parent gets no callbacks for
  // the move.
  parent_ = nullptr;
  InvalidateLayout();
  return self;
}

void Node::SetParent(Node& parent) {
  // Checked before anything is detached; otherwise the node would end up owning itself.
  if (parent.IsWithin(*this)) Fail("\"{}\" cannot be moved into itself", Path());
  parent.AddChild(Detach());
}

void Node::MoveToFront() {
  if (parent_) SetParent(*parent_);
}

void Node::Destroy() { Stage::Current().doomed_.emplace_back(this); }

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  InvalidateLayout();
  UpdateShown();
}

// The whole subtree changes before any callback runs, since a callback may switch nodes again.
void Node::UpdateShown() {
  // Handles, as a callback may destroy a behaviour further down the list.
  std::vector<Handle<Behaviour>> changed;
  MarkShown(active_ && parent_ && parent_->shown_, changed);
  for (const auto& behaviour : changed) {
    if (behaviour) Notify(*behaviour);
  }
}

void Node::MarkShown(bool shown, std::vector<Handle<Behaviour>>& changed) {
  if (shown_ == shown) return;
  shown_ = shown;
  for (const auto& behaviour : behaviours_) changed.emplace_back(behaviour.get());
  for (const auto& child : children_) child->MarkShown(shown && child->active_, changed);
}

void Node::Notify(Behaviour& behaviour) {
  const Node& node = *behaviour.node_;
  if (node.shown_ && !behaviour.created_) {
    // Set first, so that a Notify from within OnCreate does not create the behaviour twice.
    behaviour.created_ = true;
    Stage::Current().Enrol(behaviour);
    Guard([&] { behaviour.OnCreate(); });
  }
  // Reads `shown_` afresh: if OnCreate hid the node, or an earlier callback switched it back,
  // neither callback is due.
  if (behaviour.activated_ == node.shown_) return;
  behaviour.activated_ = node.shown_;
  Guard([&] { node.shown_ ? behaviour.OnActivate() : behaviour.OnDeactivate(); });
}

void Node::NotifyDestroy() {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour& behaviour = *behaviours_[i];
    // A behaviour that never had its OnCreate gets no OnDestroy, and a second call finds the flag
    // cleared.
    if (std::exchange(behaviour.created_, false)) Guard([&] { behaviour.OnDestroy(); });
  }
  for (Node* child : Children()) child->NotifyDestroy();
}

Behaviour::RoutineId Behaviour::StartRoutine(Routine routine) {
  return Stage::Current().Run(*this, std::move(routine));
}

// Both parameters are taken by value: they live on in the coroutine while it waits, where
// references could dangle.
static Routine WaitAndCall(float seconds, std::function<void()> callback) {
  co_await Seconds{seconds};
  callback();
}

Behaviour::RoutineId Behaviour::CallAfter(float seconds, std::function<void()> callback) {
  return StartRoutine(WaitAndCall(seconds, std::move(callback)));
}

void Behaviour::StopRoutine(RoutineId id) {
  for (auto& running : Stage::Current().routines_) {
    // Marks the entry and leaves the list's length alone, so stopping a routine does not upset a
    // walk over the list. An unknown id does nothing.
    if (running.id == id) running.host = nullptr;
  }
}

}  // namespace quillon
