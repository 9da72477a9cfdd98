// Saves what an X window shows as a PNG file and prints how many colours it holds, for the tests of the real window
// to tell a drawn game from an empty or black one.
// Usage: window_picture WINDOW FILE

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
struct DestroyImage {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

int Fail(const std::string& why) {
    std::fprintf(stderr, "window_picture: %s\n", why.c_str());
    return 1;
}

/// The 0xRRGGBB of a pixel, whatever the masks of the server's visual.
Uint32 Colour(XImage& image, int x, int y) {
    const unsigned long pixel = XGetPixel(&image, x, y);
    const auto channel = [pixel](unsigned long mask) {
        if (!mask) return 0ul;
        const int shift = __builtin_ctzl(mask);
        return ((pixel & mask) >> shift) * 255 / (mask >> shift);
    };
    return channel(image.red_mask) << 16 | channel(image.green_mask) << 8 | channel(image.blue_mask);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: window_picture WINDOW FILE");
    const std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) return Fail("cannot open the display");
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display.get(), window, &attributes)) return Fail("no such window");
    const int width = attributes.width, height = attributes.height;
    const std::unique_ptr<XImage, DestroyImage> image(
        XGetImage(display.get(), window, 0, 0, width, height, AllPlanes, ZPixmap));
    if (!image) return Fail("cannot read the window");

    const std::unique_ptr<SDL_Surface, FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    std::unordered_set<Uint32> colours;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) colours.insert(row[x] = Colour(*image, x, y));
    }
    if (IMG_SavePNG(surface.get(), argv[2]) != 0) return Fail(std::string("cannot write the file: ") + IMG_GetError());
    std::printf("%zu\n", colours.size());
}
