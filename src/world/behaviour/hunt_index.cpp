/*
 * Keeps packed copies of the world's lands and treasures for hunters, reached through static calls
 * to the one current index. Asking for a table first packs the records that it has gained, so the
 * copies grow on demand; lands are also grouped by element. A change of holder is passed on
 * through Rehold, which rewrites that land's copy.
 */
#include "world/behaviour/hunt_index.h"

#include <algorithm>

#include "world/record/d_main.h"

namespace quillon {

HuntIndex::Land HuntIndex::Land::Of(const D_Cave& land) {
  const D_Npc* holder = D_Main::GetCave_Npc(land);
  return {land.elem, land.level, holder != nullptr, holder ? holder->id : 0};
}

void HuntIndex::Lands::Follow(const RecordTable<D_Cave>& table) {
  // A position here must equal the position in the table, so this works only while the table grows
  // at its end.
  for (size_t position = all_.size(); position < table.size(); ++position) {
    all_.push_back(Land::Of(table.Nth(position)));
    Holding(all_.back().elem).push_back(static_cast<uint32_t>(position));
  }
}

void HuntIndex::Lands::Repack(size_t position, const D_Cave& land) {
  Land& packed = all_.at(position);
  // The old element names the group to leave, so the move comes before the copy is overwritten.
  if (packed.elem != land.elem) {
    std::vector<uint32_t>& before = Holding(packed.elem);
    before.erase(std::ranges::find(before, position));
    Holding(land.elem).push_back(static_cast<uint32_t>(position));
  }
  packed = Land::Of(land);
}

std::vector<uint32_t>& HuntIndex::Lands::Holding(int elem) {
  // With kNoElement at -1, element 3 gets bit 4 and element 63 gets 64, which falls to beyond_. A
  // number below -1 wraps to a huge unsigned value and goes there too.
  const auto bit = static_cast<unsigned>(elem - C_Enume::kNoElement);
  return bit < kMasked ? byBit_[bit] : beyond_;
}

HuntIndex::HuntIndex() { current_ = this; }

HuntIndex::~HuntIndex() { current_ = nullptr; }

const HuntIndex::Lands* HuntIndex::Of(const RecordTable<D_Cave>& lands) {
  if (!current_) return nullptr;
  current_->lands_.Follow(lands);
  return &current_->lands_;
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
  if (position && *position < current_->lands_.All().size()) current_->lands_.Repack(*position, land);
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
