/*
 * Gives screens short ways to fill, reuse and wire up their child nodes. The setters look a child
 * up by path on each call and keep nothing, and the list helpers work by child index. The button
 * and toggle helpers act on a widget's own listener list.
 */
#include "ui/kit/children.h"

#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/item_btn.h"

namespace quillon {

void SetText(const Node& parent, std::string_view path, std::string text) {
  parent.Get<Text>(path).SetText(std::move(text));
}

void SetSprite(const Node& parent, std::string_view path, const Sprite* sprite) {
  parent.Get<Image>(path).SetSprite(sprite);
}

void SetActive(const Node& parent, std::string_view path, bool active) { parent.Child(path).SetActive(active); }

void SetInteractable(const Node& parent, std::string_view path, bool interactable) {
  parent.Get<Button>(path).SetInteractable(interactable);
}

void BindButton(const Node& parent, std::string_view path, std::function<void()> callback) {
  parent.Get<itemBtn>(path).InitBtn([callback = std::move(callback)](itemBtn&) { callback(); });
}

void ShowCost(const Node& parent, std::string_view path, int resource, int64_t amount) {
  SetText(parent, path, std::to_string(amount));
  SetSprite(parent.Child(path), "img", ImageManager::GetResource(resource));
}

void TransformEx::HideChilds(const Node& parent) {
  for (Node* child : parent.Children()) child->SetActive(false);
}

void TransformEx::HideChild(const Node& parent, int index) {
  if (index >= 0 && index < parent.ChildCount()) parent.ChildAt(index).SetActive(false);
}

// The bounds check comes first, so the overload it calls finds the child and never clones.
Node* TransformEx::GetChildEx(Node& parent, int index) {
  if (index < 0 || index >= parent.ChildCount()) return nullptr;
  return &GetChildEx(parent, index, 0);
}

// Meant for lists refilled in place: hide all children, then ask for 0, 1, 2 and so on. With three
// children and five entries, 0 to 2 are reused and 3 and 4 are cloned. Ask in rising order, since
// a call adds one clone at most, however far off the index is. The index must not be negative, and
// the child `refer` must exist.
Node& TransformEx::GetChildEx(Node& parent, int index, int refer) {
  Node& child = index < parent.ChildCount() ? parent.ChildAt(index) : parent.ChildAt(refer).Clone(parent);
  child.SetActive(true);
  return child;
}

Node& TransformEx::GetChildEx(Node& parent, int index, std::string_view path) {
  return index < parent.ChildCount() ? parent.ChildAt(index) : Stage::Current().Instantiate(path, parent);
}

void ButtonEx::Append(Button& button, std::function<void()> action) { button.onClick.Add(std::move(action)); }

// Drops every listener on the button, including those that other code added; Append leaves them in
// place.
void ButtonEx::Setup(Button& button, std::function<void()> action) {
  Clear(button);
  Append(button, std::move(action));
}

void ButtonEx::Clear(Button& button) { button.onClick.Clear(); }

void ButtonEx::Click(Button& button) { button.onClick(); }

void ToggleEx::Append(Toggle& toggle, std::function<void(bool)> action) {
  toggle.onValueChanged.Add(std::move(action));
}

void ToggleEx::Setup(Toggle& toggle, std::function<void(bool)> action) {
  Clear(toggle);
  Append(toggle, std::move(action));
}

void ToggleEx::Clear(Toggle& toggle) { toggle.onValueChanged.Clear(); }

}  // namespace quillon
