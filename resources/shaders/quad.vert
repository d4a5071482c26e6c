#version 300 es
// Sprites and glyphs, placed in pixels from the top-left corner.

uniform vec2 screen;
uniform bool rowsFromTop;  // into a framebuffer of our own, with its rows from the top as a window's run

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;

out vec2 texel;
out vec4 tint;

void main() {
  texel = coordinates;
  tint = color;
  gl_Position = vec4(position / screen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
  if (rowsFromTop) gl_Position.y = -gl_Position.y;
}
