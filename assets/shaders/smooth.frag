#version 300 es
precision highp float;

// Softens the stairs along the edges of a picture drawn at one sample a pixel, in two passes over it.
// The first, with FIND_EDGES, copies each pixel whose neighbours are like it and leaves out those on an edge, with a
// few exact reads a pixel. The second shades only the pixels left out, as the stencil test keeps the others from it:
// each is averaged along the edge and not across it, and the longer and flatter the stairs, the farther it reaches,
// so that a slanted edge shades evenly. A software rasteriser runs every instruction of a shader for each block of
// pixels, whichever way its branches go, but skips a block that the stencil test refuses whole: so the reads between
// pixels, which cost the most, are paid for only near edges.
// The picture is premultiplied, so its four channels are mixed alike and what it does not cover stays clear.

uniform highp sampler2D picture;
uniform vec2 pixel;  // The size of one in the picture's coordinates.

out vec4 colour;

const float kLeastContrast = 0.05;    // Less than this is no edge,
const float kShareOfBrightest = 0.1;  // nor is less than this much of the brightest neighbour.
const float kReach = 8.0;             // The longest stairs it smooths, in pixels,
const float kSpread = 0.3;            // and how far along them it reads either way, as a share of their length.

// Brightness, with the clear beyond the brightest colour: an edge against nothing is an edge too.
float Luma(vec4 c) {
    return dot(c.rgb, vec3(0.299, 0.587, 0.114)) + 2.0 * (1.0 - c.a);
}

// The pixel so many whole pixels away, or the nearest one on the picture.
float LumaAt(ivec2 pixelOffset) {
    ivec2 at = clamp(ivec2(gl_FragCoord.xy) + pixelOffset, ivec2(0), textureSize(picture, 0) - 1);
    return Luma(texelFetch(picture, at, 0));
}

#ifdef FIND_EDGES

void main() {
    colour = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    float middle = Luma(colour);
    float east = LumaAt(ivec2(1, 0));
    float west = LumaAt(ivec2(-1, 0));
    float north = LumaAt(ivec2(0, 1));
    float south = LumaAt(ivec2(0, -1));
    float darkest = min(middle, min(min(east, west), min(north, south)));
    float brightest = max(middle, max(max(east, west), max(north, south)));
    if (brightest - darkest >= max(kLeastContrast, brightest * kShareOfBrightest)) discard;
}

#else

// Reading between pixels mixes the nearest four.
vec4 At(vec2 offset) {
    return textureLod(picture, gl_FragCoord.xy * pixel + offset * pixel, 0.0);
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

    // The edge crosses the way the picture changes most. Scaled so that its shorter side is a pixel, the way along
    // it reaches n pixels along stairs of steps n pixels long.
    vec2 along = vec2(southEast + southWest - northEast - northWest, northEast + southEast - northWest - southWest);
    float shorter = min(abs(along.x), abs(along.y)) + max(brightest / 8.0, 0.01);
    along = clamp(along / shorter, -kReach, kReach);

    vec4 spread = (At(along * -kSpread) + At(along * kSpread)) * 0.5;
    // Reaching too far brings in what lies beyond the edge's ends: then the pixel stays as it is. So does a pixel
    // whose corners show no edge after all, which is every flat one where the stencil keeps none out.
    float spreadLuma = Luma(spread);
    bool edge = brightest - darkest >= max(kLeastContrast, brightest * kShareOfBrightest);
    colour = edge && spreadLuma >= darkest && spreadLuma <= brightest ? spread : centre;
}

#endif
