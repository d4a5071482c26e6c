/*
 * Shows a cost entry by entry in numbered slots and takes the payment on confirmation. The cost
 * and the callback travel in the button's handler, so each InitUI binds a new pair. A failed
 * payment leaves the form open and names what is lacking.
 */
#include "powers/creation/word_xq.h"

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_control.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {

void Word_XQ::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Value("enoughColor", enoughColor_);
  fields.Value("shortColor", shortColor_);
}

void Word_XQ::ShowSubject(std::string title, const Sprite* emblem) const {
  SetText(node(), "Title", std::move(title));
  SetSprite(node(), "Emblem", emblem);
}

void Word_XQ::InitUI(const Cost& cost, std::function<void()> paid) {
  Show();
  const auto slotName = [](int number) { return fmt::format("item{}", number); };
  int number = 1;
  // Slots count from item1. Two entries fill item1 and item2, and the loop below hides item3
  // onward until a name is not found, so the slots must be numbered without gaps.
  for (const Cost::Entry& entry : cost.Entries()) ShowEntry(node().Child(slotName(number++)), entry);
  while (Node* spare = node().Find(slotName(number++))) spare->SetActive(false);
  BindButton(node(), "Btn", [this, cost, paid = std::move(paid)] { Confirm(cost, paid); });
}

void Word_XQ::ShowEntry(const Node& slot, Cost::Entry entry) const {
  const bool isShort = entry.IsShort();
  SetActive(slot, ".", true);
  SetActive(slot, "Short", isShort);
  SetSprite(slot, "img1", ImageManager::GetResource(entry.resource));
  SetText(slot, "nameT", C_Enume::ResourceName(entry.resource));
  auto& value = slot.Get<Text>("valueT");
  value.SetText(
      fmt::format("{}/{}", isShort ? std::to_string(World().GetAttribute(entry.resource)) : "足够", entry.amount));
  value.color = isShort ? shortColor_ : enoughColor_;
}

void Word_XQ::Confirm(const Cost& cost, const std::function<void()>& paid) {
  if (!cost.Pay()) {
    int lacking = 0;
    for (const Cost::Entry& entry : cost.Entries()) {
      // The last short entry wins, so the toast names one resource even when several are lacking.
      if (entry.IsShort()) lacking = entry.resource;
    }
    return Toast(C_Enume::ResourceName(lacking) + " 不足");
  }
  View().UpdateDown();
  Close();
  paid();
}

}  // namespace quillon
