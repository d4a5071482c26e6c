// Culling for a plain list: once the layout has settled it is frozen, and from then on only the registered rows
// within a band of the canvas stay active.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace quillon {

class ShowItemManager : public Behaviour {
 public:
  void InitData();
  void AddObj(Node& obj);
  static void Show(Node& obj, bool isShow) { obj.SetActive(isShow); }

  void Describe(Fields& fields) override;

  float minY = 0;
  float maxY = 0;
  bool isJud = true;  // whether it culls

 protected:
  void OnFrame(float seconds) override;

 private:
  // A parent of registered rows, with its box as it was before any freezing.
  struct Container {
    Handle<Node> node;
    Box box;
  };

  void Freeze() const;

  std::vector<Handle<Node>> objs;
  std::vector<Container> containers_;
  int z = 0;              // frames since InitData
  bool initData = false;  // the layout is frozen
};

class ShowItem : public Behaviour {
 public:
  void InitManager() const { nManager->AddObj(node()); }
  void SetShow(bool isShow) const { node().SetActive(isShow); }

  void Describe(Fields& fields) override;

 private:
  Handle<ShowItemManager> nManager;
};

}  // namespace quillon
