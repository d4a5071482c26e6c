/*
 * Takes a tap back into the text's own units and reports the first link with a rectangle around
 * it.
 */
#include "ui/components/hyper_link.h"

#include "engine/scene/node.h"

namespace quillon {

void HyperLink::OnClick(const PointerEvent& event) {
  const Vec2 point = node().ToCanvas().Inverse()(event.position);
  for (const LinkInfo& link : infos()) {
    for (const Rect& rect : link.rects) {
      if (rect.Contains(point)) return OnLinkClick(link.name);
    }
  }
}

}  // namespace quillon
