// Two lists of map markers that screens may share, beside the world that they belong to.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "world/record/world_record.h"

namespace quillon {

class OtherData : public Behaviour {
 public:
  static inline Handle<OtherData> nInstace;

  void SetCreat_fd(Node& marker) { creat_fd.emplace_back(&marker); }
  void Remove_FD(Node& marker) { RemoveFirst(creat_fd, marker); }
  void SetCreat_npc(Node& marker) { creat_npc.emplace_back(&marker); }
  void Remove_npc(Node& marker) { RemoveFirst(creat_npc, marker); }

  D_Main* dMain = nullptr;
  std::vector<Handle<Node>> creat_fd;   // of blessed lands
  std::vector<Handle<Node>> creat_npc;  // of beings

 protected:
  void OnCreate() override { nInstace = this; }
  void OnStart() override { dMain = &World(); }

 private:
  static void RemoveFirst(std::vector<Handle<Node>>& markers, Node& marker) {
    const auto found = std::ranges::find(markers, &marker, &Handle<Node>::Get);
    if (found != markers.end()) markers.erase(found);
  }
};

}  // namespace quillon
