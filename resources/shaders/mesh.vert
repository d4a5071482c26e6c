#version 300 es
// Places every mesh. mesh.glsl says what the outputs are.

uniform vec4 view;  // the centre of what the camera shows, and half its size
uniform float part;  // -1 for the far half of a split mesh, 1 for the near half, 0 for a whole one

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in mat4 model;

out vec3 offset;
out vec3 facing;
out vec2 texel;
flat out vec4 body;
flat out vec3 axis;

void main() {
  vec3 reach = mat3(model) * position;
  body = vec4(model[3].xyz, length(model[0].xyz));
  offset = reach / body.w;
  facing = mat3(model) * normal;
  texel = coordinates;
  axis = normalize(model[1].xyz);
  // The half that is not wanted is put beyond the near plane, and so is cut away before it costs a pixel.
  float depth = part == 0.0 ? 0.0 : part * offset.z - 1.0;
  gl_Position = vec4((body.xy + reach.xy - view.xy) / view.zw, depth, 1.0);
}
