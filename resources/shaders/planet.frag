#version 300 es
// The globe: a painted map under drifting cloud, with a warm day, an indigo night, the sun's glint on the sea, the
// shadow of the rings and air that thickens towards the rim.

uniform sampler2D _Surface;
uniform sampler2D _Clouds;
uniform sampler2D _Rings;
uniform vec4 _RingRadii;  // inner and outer, in radii of the globe
uniform vec4 _LightSource;
uniform vec4 _Day;
uniform vec4 _Night;
uniform vec4 _Air;

// Inside the corners of the mesh's outline, so that the rim is a true circle.
const float kRim = 0.99;

float RingShadow(vec3 normal, vec3 sun) {
  float way = -dot(normal, axis) / dot(sun, axis);
  float across = (length(normal + sun * way) - _RingRadii.x) / (_RingRadii.y - _RingRadii.x);
  float within = smoothstep(0.0, 0.08, across) * (1.0 - smoothstep(0.9, 1.0, across));
  return way > 0.0 ? within * textureLod(_Rings, vec2(across, 0.5), 4.0).a : 0.0;
}

void main() {
  vec3 normal = normalize(offset);
  vec3 sun = normalize(_LightSource.xyz);
  float lit = dot(normal, sun);

  vec3 ground = texture(_Surface, texel, -0.3).rgb;
  float sea = smoothstep(0.2, 0.34, ground.b - ground.r);
  float ice = smoothstep(0.72, 0.9, abs(dot(normal, axis)));
  ground *= mix(vec3(1.0), vec3(0.8, 0.93, 0.98), ice * (1.0 - sea));
  float cloud = textureLod(_Clouds, texel - vec2(Turns(240.0), 0.0), 0.0).a;
  ground = mix(ground, vec3(1.0, 0.99, 0.96), cloud * 0.8);

  float day = smoothstep(-0.4, 0.55, lit) * (1.0 - 0.45 * RingShadow(normal, sun));
  vec3 color = ground * mix(_Night.rgb, _Day.rgb * (0.96 + 0.1 * lit), day);

  // Two lobes of one falling curve: a broad sheen, and a small bright spot.
  float off = 1.0 - dot(normal, normalize(sun + vec3(0.0, 0.0, 1.0)));
  color += sea * day * (vec3(0.02, 0.05, 0.07) / (1.0 + 9.0 * off) + vec3(0.2, 0.19, 0.13) / (1.0 + 90.0 * off));

  float slant = 1.0 - normal.z;
  float sunward = smoothstep(-0.7, 0.7, lit);
  color = mix(color, _Air.rgb * (0.5 + 0.5 * sunward), slant * slant * slant * (0.75 + 0.25 * sunward));

  result = vec4(min(color, 1.0), 1.0) * Below(kRim, length(offset.xy)) * tint;
}
