#version 300 es
// One lookup and one product, both premultiplied.

precision highp float;

uniform highp sampler2D picture;

in vec2 texel;
in vec4 tint;

out vec4 result;

void main() { result = texture(picture, texel) * tint; }
