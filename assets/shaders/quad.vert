#version 300 es
// Sprites, letters and particles. The corners are already in the world.

uniform mat4 viewProjection;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 atlasPoint;
layout(location = 2) in vec4 tint;

out vec3 uv;
flat out vec4 color;
out vec2 canvasPoint;  // Meaningful for widgets only.

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = atlasPoint;
    color = tint;
    canvasPoint = gl_Position.xy * vec2(540.0, 960.0);
}
