#version 300 es
// Meshes, lit per vertex. The renderer builds variants of it with LIT, SKINNED and BLENDED defined.

uniform mat4 viewProjection;
uniform vec4 tint;
uniform vec2 fogRamp;  // The fog at a depth is x * depth + y.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 skin;

out vec4 colorAndFog;
#ifdef BLENDED
out float opacity;
#endif

#ifdef SKINNED
uniform mat3x4 joints[48];
#else
uniform mat3x4 model;
#endif

#ifdef LIT
uniform vec3 toSun, sunColor, skyLight, groundLight;
uniform vec3 lampPosition, lampColor;
uniform float lampRange;

vec3 LightAt(vec3 point, vec3 facing) {
    vec3 toLamp = (lampPosition - point) / lampRange;
    float lamp = (0.6 + 0.4 * dot(facing, normalize(toLamp + 1e-6))) / (1.0 + dot(toLamp, toLamp));
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5);
    return ambient + sunColor * max(dot(facing, toSun), 0.0) + lampColor * lamp;
}
#endif

void main() {
#ifdef SKINNED
    float share = skin.z / 255.0;
    mat3x4 model = joints[int(skin.x)] * (1.0 - share) + joints[int(skin.y)] * share;
#endif
    vec3 point = vec4(position, 1.0) * model;
    gl_Position = viewProjection * vec4(point, 1.0);
    colorAndFog = vec4(paint.rgb * tint.rgb, fogRamp.x * gl_Position.w + fogRamp.y);
#ifdef LIT
    colorAndFog.rgb *= LightAt(point, normalize(vec4(normal, 0.0) * model));
#endif
#ifdef BLENDED
    opacity = paint.a * tint.a;
#endif
}
