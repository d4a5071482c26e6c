#version 300 es
// A picture as it was painted, a little dimmer on the far side of the origin.

uniform sampler2D _Picture;

void main() {
  float light = mix(0.74, 1.0, smoothstep(-420.0, 0.0, body.z));
  result = texture(_Picture, texel, -0.2) * vec4(light, light, sqrt(light), 1.0) * tint;
}
