#version 300 es
// The image's colour everywhere but in a round hole. The parameters are in canvas units.
precision highp float;

uniform vec4 _Center;
uniform float _Slider;

in vec2 canvasPoint;
flat in vec4 color;
out vec4 pixel;

const float kSoftEdge = 12.0;

void main() {
    pixel = color * smoothstep(0.0, kSoftEdge, distance(canvasPoint, _Center.xy) - _Slider);
}
