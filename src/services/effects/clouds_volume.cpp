/*
 * Lays out one matrix per slice around the node's position and keeps the list between frames, so
 * AddDraws only has to submit it.
 */
#include "services/effects/clouds_volume.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {

void CloudsVolume::AddDraws(DrawList& list) const {
  for (const Mat4& matrix : matrices) list.DrawMesh(*quadMesh, cloudsMaterial, matrix);
  list.DrawMeshInstanced(*quadMesh, cloudsMaterial, matrices);
}

void CloudsVolume::Describe(Fields& fields) {
  fields.Value("volumeSamples", volumeSamples);
  fields.Value("volumeSize", volumeSize);
  fields.Value("quadMesh", quadMesh);
  fields.Value("cloudsMaterial", cloudsMaterial);
}

void CloudsVolume::OnFrame(float /*seconds*/) {
  // The bank turns slowly, in the stage's steps of slow motion, and is laid out again only when one passes.
  if (!matrices.empty() && Stage::Current().SlowMotionSeconds() == 0) return;
  const Vec3 centre = WorldPosition(node());
  cloudsMaterial.values["_cloudsPosition"] = centre.y;
  cloudsMaterial.values["_cloudsHeight"] = volumeSize;
  matrices.clear();
  // The list is already cleared, so nothing is drawn and the division below never sees zero. An
  // empty list also gets past the early return, so a later positive count takes effect on the next
  // frame.
  if (volumeSamples <= 0) return;
  const auto samples = static_cast<float>(volumeSamples);
  volumeOffset = volumeSize / samples * 0.5f;
  const Mat4 rotation = WorldRotation(node());
  for (int i = 0; i < volumeSamples; ++i) {
    // With size 500 and 50 samples the spacing is 5, and the heights run from 125 down to -120.
    const float height = volumeOffset * (samples * 0.5f - static_cast<float>(i));
    matrices.push_back(Compose(centre + Vec3(0, height, 0), rotation, node().scale));
  }
}

}  // namespace quillon
