// The dialog that narrows the being list by name or by character. It stays open while nothing matches.
#pragma once

#include "ui/beings/being_rows.h"
#include "ui/kit/form_control.h"

namespace quillon {

class FindNPCPanel : public FormControl {
 public:
  void InitUI(const BeingList& npcList, const FindBack& findBack);

  void Describe(Fields& fields) override;

 private:
  Handle<Node> nameFind_Item;
  Handle<Node> characterFind_Item;
};

}  // namespace quillon
