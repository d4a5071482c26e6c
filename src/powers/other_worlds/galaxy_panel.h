// The galaxies, each with its price, its conquered share and its gate, and the journey to one of them.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

class AnimalItem;
struct C_Galaxy_item;

class GalaxyPanel : public FormControl {
 public:
  void InitUI();

  void Describe(Fields& fields) override;

 private:
  void ShowItem(const Node& row, const C_Galaxy_item& galaxy);
  void Travel(const C_Galaxy_item& galaxy);

  Handle<Node> nContent;
  Handle<Node> earth;          // vanishes from one sky and appears in the next
  Handle<AnimalItem> journey;  // takes every tap meanwhile, so that nothing cuts short what was paid for
};

// Shows the galaxy's spiral in the image at `path`.
void ShowSpiral(const Node& parent, std::string_view path, int galaxyID);

}  // namespace quillon
