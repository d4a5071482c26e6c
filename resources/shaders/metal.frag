#version 300 es
// Polished metal or stone in a light from the upper left, for small rounded things.

uniform vec4 _Bright;
uniform vec4 _Dark;

void main() {
  vec3 normal = normalize(facing);
  float rim = Below(1.0, length(normal.xy));
  float lit = dot(normal, vec3(-0.45, 0.6, 0.66));
  vec3 color = mix(_Dark.rgb, _Bright.rgb, smoothstep(-0.3, 0.85, lit)) + 0.35 * smoothstep(0.86, 1.0, lit);
  result = vec4(min(color, 1.0), 1.0) * min(1.0, rim * 1.3) * tint;
}
