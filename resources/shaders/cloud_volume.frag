#version 300 es
// One slice of a bank of cloud. The higher the slice, the thicker the cloud must be to reach it, and the brighter it is.

uniform sampler2D _Thickness;  // in its alpha
uniform float _cloudsPosition;
uniform float _cloudsHeight;
uniform vec4 _Top;
uniform vec4 _Foot;

void main() {
  float height = clamp((body.y - _cloudsPosition) / _cloudsHeight * 2.0 + 0.5, 0.0, 1.0);
  vec4 cloud = mix(_Foot, _Top, height);
  float cover = smoothstep(0.0, 0.95, textureLod(_Thickness, texel, 0.0).a - 0.35 * height * height);
  result = vec4(cloud.rgb, 1.0) * (cloud.a * cover) * tint;
}
