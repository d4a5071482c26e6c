#version 300 es
// A drifting cloud. It fades towards both sides of the picture, so that it never appears or vanishes at once.

uniform sampler2D _Picture;

void main() { result = texture(_Picture, texel) * (1.0 - smoothstep(0.55, 0.95, abs(onScreen.x))) * tint; }
