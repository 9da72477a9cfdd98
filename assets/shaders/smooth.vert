#version 300 es
// The rectangle to smooth, as two triangles; outside it nothing is shaded at all.

uniform vec4 area;  // Its corners, from -1 to 1 across the window: left, bottom, right, top.

void main() {
    gl_Position = vec4(gl_VertexID % 2 == 0 ? area.x : area.z, gl_VertexID < 2 ? area.y : area.w, 0.0, 1.0);
}
