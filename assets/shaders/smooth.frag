#version 300 es
precision highp float;

// Softens the stairs along the edges of a picture drawn at one sample a pixel, in one pass of a few reads a pixel.
// Where a pixel's neighbourhood holds an edge, the picture is averaged along the edge and not across it: the longer
// and flatter the stairs, the farther it reaches, so that a slanted edge shades evenly.
// The picture is premultiplied, so its four channels are mixed alike and what it does not cover stays clear.

uniform highp sampler2D picture;
uniform vec2 pixel;  // The size of one in the picture's coordinates.

out vec4 colour;

const float kLeastContrast = 0.05;    // Less than this is no edge,
const float kShareOfBrightest = 0.1;  // nor is less than this much of the brightest corner.
const float kReach = 8.0;             // The longest stairs it smooths, in pixels,
const float kSpread = 0.3;            // and how far along them it reads either way, as a share of their length.

// Brightness, with the clear beyond the brightest colour: an edge against nothing is an edge too.
float Luma(vec4 c) {
    return dot(c.rgb, vec3(0.299, 0.587, 0.114)) + 2.0 * (1.0 - c.a);
}

// Reading between pixels mixes the nearest four.
vec4 At(vec2 offset) {
    return textureLod(picture, gl_FragCoord.xy * pixel + offset * pixel, 0.0);
}

// Averages along the edge that runs through the pixel, which crosses the way the picture changes most.
void Smooth(float darkest, float brightest, vec2 change) {
    vec2 along = vec2(-change.y, change.x);
    // Scaled so that its shorter side is a pixel: along stairs of steps n pixels long it reaches n pixels.
    float shorter = min(abs(along.x), abs(along.y)) + max(brightest / 8.0, 0.01);
    along = clamp(along / shorter, -kReach, kReach);

    vec4 spread = (At(along * -kSpread) + At(along * kSpread)) * 0.5;
    // Reaching too far brings in what lies beyond the edge's ends: then the pixel stays as it is.
    float spreadLuma = Luma(spread);
    if (spreadLuma >= darkest && spreadLuma <= brightest) colour = spread;
}

void main() {
    vec4 centre = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    float middle = Luma(centre);
    // Each corner of the pixel is the mean of the four pixels that meet there.
    float northEast = Luma(At(vec2(0.5, 0.5)));
    float northWest = Luma(At(vec2(-0.5, 0.5)));
    float southEast = Luma(At(vec2(0.5, -0.5)));
    float southWest = Luma(At(vec2(-0.5, -0.5)));
    float darkest = min(middle, min(min(northEast, northWest), min(southEast, southWest)));
    float brightest = max(middle, max(max(northEast, northWest), max(southEast, southWest)));
    colour = centre;
    bool edge = brightest - darkest >= max(kLeastContrast, brightest * kShareOfBrightest);
    vec2 change = vec2(northEast + southEast - northWest - southWest, northEast + northWest - southEast - southWest);
    // A software rasteriser shades pixels by the dozen and runs both sides of a branch for all of them, but leaves a
    // loop as soon as none of them needs it: so, most of the picture being no edge, the work is in a loop run once.
    for (int once = 0; edge && once < 1; ++once) Smooth(darkest, brightest, change);
}
