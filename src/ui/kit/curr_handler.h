// An event handler that shows a panel for each queued event. The event stays first in the queue until it is closed.
#pragma once

#include "foundation/base/event_handlers.h"
#include "ui/kit/form_control.h"
#include "world/save/chief_data.h"

namespace quillon {

class CurrHandler : public BaseHdlr, public Object {
 public:
  CurrHandler(ChiefData& curr, FormControl& ctrl) : BaseHdlr(curr), ctrl(&ctrl) {}

  void Finish() override { ctrl->Close(); }

 protected:
  bool OnHandle() override {
    ctrl->Open(data->args, [handler = quillon::Handle(this)] {
      if (handler) handler->BaseHdlr::Finish();
    });
    return true;
  }

 private:
  quillon::Handle<FormControl> ctrl;
};

}  // namespace quillon
