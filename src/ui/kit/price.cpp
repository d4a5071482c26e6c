/*
 * Draws a price as its last entry's amount beside a resource icon, and takes payment. ShowPrice
 * hands an empty price to ShowNoPrice, so Last() is read only when there is an entry.
 */
#include "ui/kit/price.h"

#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_control.h"

namespace quillon {
namespace {

void ShowIcon(Node& tag, bool shown) {
  Node& icon = tag.Child("icon");
  icon.SetActive(shown);
  // The text starts after the icon by its width, and returns to the edge when the icon is hidden.
  tag.EditBox().padding.left = shown ? icon.Width() : 0;
}

}  // namespace

void ShowPrice(const Node& parent, std::string_view path, const Cost& price) {
  ShowPrice(parent, path, price, price.CanPay());
}

void ShowPrice(const Node& parent, std::string_view path, const Cost& price, bool affordable) {
  if (price.Empty()) return ShowNoPrice(parent, path);
  Node& tag = parent.Child(path);
  const std::string amount = std::to_string(price.Last().amount);
  SetText(tag, ".", affordable ? amount : "<color=red>" + amount + "</color>");
  SetSprite(tag, "icon", ImageManager::GetResource(price.Last().resource));
  ShowIcon(tag, true);
}

void ShowNoPrice(const Node& parent, std::string_view path, std::string text) {
  SetText(parent, path, std::move(text));
  ShowIcon(parent.Child(path), false);
}

bool PayOrRefuse(const Cost& price, std::string_view lead) {
  if (price.Pay()) return true;
  // Reached only when Pay() refuses, so the shortfall is worked out after the attempt.
  Toast(fmt::format("{}{} 不足", lead, price.Shortfall()));
  return false;
}

}  // namespace quillon
