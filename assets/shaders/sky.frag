#version 300 es
precision highp float;

uniform vec3 top, horizon, bottom;

in vec3 direction;
out vec4 pixel;

const float kTopHeight = 0.55;
const float kBottomDepth = 0.15;

void main() {
    float height = normalize(direction).y;
    vec3 sky = mix(horizon, top, clamp(height / kTopHeight, 0.0, 1.0));
    pixel = vec4(mix(sky, bottom, clamp(-height / kBottomDepth, 0.0, 1.0)), 1.0);
}
