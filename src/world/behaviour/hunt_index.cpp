#include "world/behaviour/hunt_index.h"

#include <algorithm>

#include "world/record/d_main.h"

namespace quillon {

HuntIndex::Land HuntIndex::Land::Of(const D_Cave& land) {
  const D_Npc* holder = D_Main::GetCave_Npc(land);
  return {land.elem, land.level, holder != nullptr, holder ? holder->id : 0};
}

HuntIndex::HuntIndex() { current_ = this; }

HuntIndex::~HuntIndex() { current_ = nullptr; }

const std::vector<HuntIndex::Land>* HuntIndex::Of(const RecordTable<D_Cave>& lands) {
  if (!current_) return nullptr;
  std::vector<Land>& packed = current_->lands_;
  for (size_t position = packed.size(); position < lands.size(); ++position)
    packed.push_back(Land::Of(lands.Nth(position)));
  return &packed;
}

const std::vector<HuntIndex::Treasure>* HuntIndex::Of(const RecordTable<D_Goods>& treasures) {
  if (!current_) return nullptr;
  std::vector<Treasure>& packed = current_->treasures_;
  for (size_t position = packed.size(); position < treasures.size(); ++position) {
    packed.push_back({treasures.Nth(position).elem});
  }
  return &packed;
}

void HuntIndex::Rehold(const D_Cave& land) {
  if (!current_) return;
  const std::optional<size_t> position = World().dCave.PositionOf(land.id);
  // A land that no hunter has come to yet is packed when one does.
  if (position && *position < current_->lands_.size()) current_->lands_[*position] = Land::Of(land);
}

bool HuntIndex::Suits(int elem, int thing) {
  return thing == C_Enume::kNoElement || std::ranges::count(Tables().elemItem[elem].elem_able, thing) > 0;
}

HuntIndex::Mask::Mask(int elem) : elem_(elem) {
  for (const int able : Tables().elemItem[elem].elem_able) {
    const auto bit = static_cast<unsigned>(able - C_Enume::kNoElement);
    if (bit < kMasked) {
      bits_ |= uint64_t{1} << bit;
    } else {
      whole_ = false;
    }
  }
}

}  // namespace quillon
