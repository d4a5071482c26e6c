// A text whose `<a href=name>…</a>` parts can be tapped. It takes every attribute of a Text.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/widgets/text.h"

namespace quillon {

class HyperLink : public Text {
 public:
  using LinkInfo = Link;

  std::vector<LinkInfo> infos() const { return Links(); }

  bool TakesTaps() const override { return true; }
  void OnClick(const PointerEvent& event) override;

  Event<const std::string&> OnLinkClick;  // with the link's name
};

}  // namespace quillon
