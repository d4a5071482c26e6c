// How a screen fills itself: each of these finds a child by its path and sets one thing on it.
// "." is the node itself, and a missing child or behaviour throws, naming it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace quillon {

class Button;
struct Sprite;
class Toggle;

// The text is read as markup: put anything typed or downloaded through Plain first.
void SetText(const Node& parent, std::string_view path, std::string text);
void SetSprite(const Node& parent, std::string_view path, const Sprite* sprite);
void SetActive(const Node& parent, std::string_view path, bool active);
void SetInteractable(const Node& parent, std::string_view path, bool interactable);
// Replaces the callback of the child's itemBtn.
void BindButton(const Node& parent, std::string_view path, std::function<void()> callback);
// Shows the amount in the text at `path`, and the resource's picture in that text's child "img".
void ShowCost(const Node& parent, std::string_view path, int resource, int64_t amount);

namespace TransformEx {

void HideChilds(const Node& parent);
void HideChild(const Node& parent, int index);
// The child at `index`, activated; nothing when there is none.
Node* GetChildEx(Node& parent, int index);
// The same, but a missing child is cloned from the child `refer`.
Node& GetChildEx(Node& parent, int index, int refer);
// The child at `index` as it is; a missing one is built from the scene file `path`.
Node& GetChildEx(Node& parent, int index, std::string_view path);

}  // namespace TransformEx

namespace ButtonEx {

void Append(Button& button, std::function<void()> action);
void Setup(Button& button, std::function<void()> action);
void Clear(Button& button);
void Click(Button& button);

}  // namespace ButtonEx

namespace ToggleEx {

void Append(Toggle& toggle, std::function<void(bool)> action);
void Setup(Toggle& toggle, std::function<void(bool)> action);
void Clear(Toggle& toggle);

}  // namespace ToggleEx

}  // namespace quillon
