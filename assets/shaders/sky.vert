#version 300 es
// One triangle over the whole picture, at the far plane.

uniform vec3 right, up, forward;  // The first two reach the edges of the view at one metre.

out vec3 direction;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    direction = forward + right * corner.x + up * corner.y;
}
