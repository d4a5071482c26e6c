/*
 * Keeps a pointer to the current view without owning it, and lends callers a shared WorldView that
 * does nothing while there is none.
 */
#include "world/world_view.h"

namespace quillon {
namespace {

WorldView* current = nullptr;

}  // namespace

WorldView::~WorldView() {
  // A view that has already been replaced must not clear its successor.
  if (current == this) current = nullptr;
}

WorldView& View() {
  static WorldView none;
  return current ? *current : none;
}

void SetView(WorldView* view) { current = view; }

}  // namespace quillon
