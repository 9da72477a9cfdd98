#version 300 es
// The image's colour everywhere but in a rectangular hole. The parameters are in canvas units.
precision highp float;

uniform vec4 _Center;
uniform float _SliderX;
uniform float _SliderY;

in vec2 canvasPoint;
flat in vec4 color;
out vec4 pixel;

const float kCornerRadius = 14.0;
const float kSoftEdge = 12.0;

void main() {
    vec2 beyond = abs(canvasPoint - _Center.xy) - vec2(_SliderX, _SliderY) + kCornerRadius;
    pixel = color * smoothstep(0.0, kSoftEdge, length(max(beyond, 0.0)) - kCornerRadius);
}
