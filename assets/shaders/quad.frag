#version 300 es
precision highp float;

uniform highp sampler2DArray pages;

in vec3 uv;
flat in vec4 color;
out vec4 pixel;

void main() {
    pixel = texture(pages, uv) * color;
}
