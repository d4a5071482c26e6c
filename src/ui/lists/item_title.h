// The header row of a group in a tree list: a title, and an arrow that says whether the group is expanded.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace quillon {

class Button;
class Text;

class item_title : public Behaviour {
 public:
  void Init();
  void SetClickCallBack(std::function<void(int)> handler) { mClickHandler = std::move(handler); }
  void SetItemData(int treeItemIndex, bool expand);
  void SetExpand(bool expand);
  int TreeItemIndex() const { return mTreeItemIndex; }

  void Describe(Fields& fields) override;

  Handle<Text> mText;

 protected:
  void OnCreate() override { Init(); }

 private:
  void OnButtonClicked();

  Handle<Node> mArrow;
  Handle<Button> mButton;
  int mTreeItemIndex = -1;
  std::function<void(int)> mClickHandler;
};

// Marks for the rows of lists.
class item_view : public Behaviour {};
class ScrollItem : public Behaviour {};

}  // namespace quillon
