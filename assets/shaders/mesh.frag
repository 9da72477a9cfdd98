#version 300 es
precision highp float;

uniform vec3 fogColor;

in vec4 colorAndFog;
#ifdef BLENDED
in float opacity;
#else
const float opacity = 1.0;
#endif
out vec4 pixel;

void main() {
    pixel = vec4(mix(colorAndFog.rgb, fogColor, clamp(colorAndFog.a, 0.0, 1.0)), 1.0) * opacity;
}
