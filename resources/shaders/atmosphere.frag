#version 300 es
// The air round the globe, on a ring that faces the viewer: a fine bright line at the rim, and a glow that dies away.

uniform float _Rim;  // the globe's radius, as a share of the ring's
uniform vec4 _LightSourceAtmo;
uniform vec4 _Air;
uniform vec4 _Glow;

void main() {
  float radius = length(offset.xy);
  float height = (radius - _Rim) / (1.0 - _Rim);
  float sunward = 0.5 + 0.5 * dot(offset.xy / radius, normalize(_LightSourceAtmo.xy));

  float fade = clamp(1.0 - height, 0.0, 1.0);
  float glow = fade * fade * fade * smoothstep(-0.06, 0.0, height) * (0.4 + 0.5 * sunward);
  float line = smoothstep(-0.09, 0.0, height) * (1.0 - smoothstep(0.0, 0.045, height));
  line *= 0.2 + 0.8 * sunward * sunward;

  vec3 light = mix(_Glow.rgb, _Air.rgb, fade * fade * fade * sunward * 0.7) * glow;
  result = vec4(light + mix(_Air.rgb, vec3(1.0), sunward) * line, 0.45 * glow + 0.5 * line) * tint;
}
