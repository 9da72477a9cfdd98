#version 300 es
// The sprite with a slanted band of light that sweeps over it, while _OpenLine is 1.
precision highp float;

uniform highp sampler2DArray pages;
uniform float seconds;
uniform float _OpenLine;

in vec3 uv;
in vec2 canvasPoint;
flat in vec4 color;
out vec4 pixel;

const float kSpacing = 900.0;
const float kSpeed = 520.0;
const float kHalfWidth = 34.0;

void main() {
    float along = mod(canvasPoint.x - 0.5 * canvasPoint.y - seconds * kSpeed, kSpacing);
    float band = 1.0 - smoothstep(0.0, kHalfWidth, abs(along - kSpacing / 2.0));
    pixel = texture(pages, uv) * color;
    pixel.rgb = mix(pixel.rgb, pixel.aaa, 0.65 * band * _OpenLine);
}
