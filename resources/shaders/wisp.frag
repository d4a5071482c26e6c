#version 300 es
// A drifting cloud. It fades towards both ends of its way, so that it never appears or vanishes at once.

uniform sampler2D _Picture;
uniform float _Reach;  // how far to each side of the origin that way goes

void main() { result = texture(_Picture, texel) * (1.0 - smoothstep(0.5, 1.0, abs(body.x) / _Reach)) * tint; }
