#include "services/effects/light_source.h"

#include "engine/scene/fields.h"
#include "engine/widgets/mesh_renderer.h"

namespace quillon {

void LightSource::Describe(Fields& fields) { fields.Reference("Sun", Sun); }

void LightSource::OnCreate() {
  PlanetM = &node().Get<MeshRenderer>("Planet");
  AtmosphereM = &node().Get<MeshRenderer>("Atmosphere");
  RingsM = &node().Get<MeshRenderer>("Rings");
  // The planet may be drawn before its first frame has run.
  LightSource::OnFrame(0);
}

void LightSource::OnFrame(float /*seconds*/) {
  if (!Sun) return;
  const Vec4 toSun(WorldPosition(*Sun) - WorldPosition(node()), 0);
  PlanetM->block["_LightSource"] = toSun;
  AtmosphereM->block["_LightSourceAtmo"] = toSun;
  RingsM->block["_LightSourceRings"] = toSun;
}

}  // namespace quillon
