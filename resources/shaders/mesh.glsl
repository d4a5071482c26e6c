// What every mesh's fragment shader is given. The viewer is always towards +z, and colours are premultiplied.

precision highp float;

uniform vec4 tint;   // of the node and its ancestors
uniform float time;  // seconds within the hour

in vec3 offset;         // from the mesh's centre, in radii
in vec3 facing;         // the normal, of any length
in vec2 texel;
flat in vec4 body;      // the mesh's centre and radius
flat in vec3 axis;      // its up

out vec4 result;

// How much of this pixel lies where `value` is below `edge`. Edges are smoothed here, as nothing else does it.
float Below(float edge, float value) { return clamp((edge - value) / max(fwidth(value), 1e-6) + 0.5, 0.0, 1.0); }

// A turn in about `seconds`, which ends each hour where it began.
float Turns(float seconds) { return fract(time * round(3600.0 / seconds) / 3600.0); }
