#version 300 es
// The planet's rings, in the globe's shadow where it falls on them, with a sheen that travels round.

uniform sampler2D _Rings;
uniform float _Inner;  // their inner radius and the globe's, as shares of their outer one
uniform float _Globe;
uniform vec4 _LightSourceRings;
uniform vec4 _Night;

void main() {
  // Measured from the centre, so that the bands are true circles however few corners the mesh has.
  float across = (length(offset) - _Inner) / (1.0 - _Inner);
  vec4 band = texture(_Rings, vec2(across, 0.5), 0.4) * Below(0.975, across) * Below(-0.015, -across);

  vec3 sun = normalize(_LightSourceRings.xyz);
  float towards = dot(offset, sun);
  float miss = length(offset - sun * towards) / _Globe;
  float day = towards > 0.0 ? 1.0 : smoothstep(0.85, 1.1, miss);
  float sheen = 0.09 * sin(6.2832 * (3.0 * (texel.y - Turns(60.0)) + 0.6 * across));
  result = vec4(band.rgb * mix(_Night.rgb, vec3(1.04 + 0.12 * towards + sheen), day), band.a) * tint;
}
