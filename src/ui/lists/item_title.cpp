/*
 * Keeps a header row's group index and arrow in step with its list, and reports clicks with that
 * index.
 */
#include "ui/lists/item_title.h"

#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace quillon {

void item_title::Describe(Fields& fields) {
  fields.Reference("mText", mText);
  fields.Reference("mArrow", mArrow);
  fields.Reference("mButton", mButton);
}

void item_title::Init() {
  mButton->onClick.Add([this] { OnButtonClicked(); });
}

void item_title::OnButtonClicked() {
  // Calls a copy, because the handler may make the list refill this row, which replaces
  // mClickHandler while it runs.
  if (const auto handler = mClickHandler) handler(mTreeItemIndex);
}

void item_title::SetItemData(int treeItemIndex, bool expand) {
  mTreeItemIndex = treeItemIndex;
  SetExpand(expand);
}

void item_title::SetExpand(bool expand) { mArrow->rotation.z = expand ? 180 : 0; }

}  // namespace quillon
