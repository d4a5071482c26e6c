#version 300 es
// Polished metal or stone in a light from the upper left, for beads and thin hoops.

uniform float _Hoop;  // 1 on a torus, 0 on a sphere
uniform vec4 _Bright;
uniform vec4 _Dark;

void main() {
  // The outline is drawn a little inside the mesh's own, which is jagged.
  vec3 outward = facing / body.w;
  vec2 along = normalize(cross(axis, offset).xy + 1e-5);
  float across = outward.x * along.y - outward.y * along.x;
  float cover = _Hoop > 0.5 ? Below(0.55, across) * Below(0.55, -across) : Below(0.86, length(outward.xy));

  float lit = dot(normalize(facing), vec3(-0.55, 0.7, 0.45));
  vec3 color = mix(_Dark.rgb, _Bright.rgb, smoothstep(-0.2, 0.8, lit)) + 0.3 * smoothstep(0.8, 1.0, lit);
  result = vec4(min(color, 1.0), 1.0) * cover * tint;
}
