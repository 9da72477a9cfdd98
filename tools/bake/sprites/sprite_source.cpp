/*
 * Finds the SVG files under a folder, reads their sizes straight from the text of the root
 * element, and has the program rsvg-convert draw them. `FindSprites` describes and checks every
 * file before anything is drawn. `Rasterise` then takes one description at a time, has `Convert`
 * renew the cached PNG if it is missing or out of date, and loads the pixels from there. A bad
 * root element or a failed drawing throws an error that names the SVG.
 */
#include "bake/sprites/sprite_source.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/kit/bakery.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Without an `<svg` tag the result is empty, so `Numbers` finds no width in it and `Describe`
// refuses the file.
std::string RootElement(const std::string& svg) {
    const std::size_t start = svg.find("<svg");
    return start == std::string::npos ? "" : svg.substr(start, svg.find('>', start) - start);
}

/// The numbers in an attribute's value; none when the attribute is absent.
std::vector<float> Numbers(const std::string& element, std::string_view attribute) {
    // The leading space keeps `width` from matching the end of `stroke-width`.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = element.find(opening);
    if (start == std::string::npos) return {};
    std::istringstream value(element.substr(start + opening.size()));
    // Reading stops at the first thing that is no number, normally the closing quote. `8 8 8 8`
    // gives four numbers, but `8,8,8,8` gives one and so fails the check in `Describe`.
    return {std::istream_iterator<float>(value), {}};
}

SpriteSource Describe(const fs::path& file, const fs::path& folder) {
    const auto require = [&](bool holds, std::string_view advice) {
        if (!holds) throw std::runtime_error(fmt::format("{}: {}", file.string(), advice));
    };
    const std::string svg = ReadFile(file);
    require(svg.find("<feDropShadow") == std::string::npos, "feDropShadow is not drawn; blur, offset and merge.");

    const std::string root = RootElement(svg);
    const std::vector<float> width = Numbers(root, "width");
    const std::vector<float> height = Numbers(root, "height");
    require(!width.empty() && !height.empty(), "the root element needs a width and a height.");

    SpriteSource sprite{.name = file.lexically_relative(folder).replace_extension().generic_string(),
                        .file = file,
                        .size = {width[0], height[0]},
                        .slice = Numbers(root, "data-slice")};
    require(sprite.slice.empty() || sprite.slice.size() == 4, "data-slice is \"left top right bottom\".");
    if (const std::vector<float> scale = Numbers(root, "data-scale"); !scale.empty()) sprite.scale = scale[0];
    return sprite;
}

// Takes the words by value because the argument list points into them and needs writable
// characters. A program that cannot be started, is killed by a signal or exits with anything but
// zero counts as failed.
bool RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Goes by way of a second file, so that a failed or interrupted run leaves nothing that passes for up to date.
void Convert(const SpriteSource& sprite, const fs::path& png) {
    // Rounds up, so that a part of a pixel at the edge still gets a whole one: 33 units at a scale
    // of 1.5 are 49.5 and become 50.
    const auto pixels = [&](float units) { return std::to_string(std::lround(std::ceil(units * sprite.scale))); };
    const fs::path unfinished = png.string() + ".part";
    fs::create_directories(png.parent_path());
    if (!RunProgram({"rsvg-convert", "--width", pixels(sprite.size.x), "--height", pixels(sprite.size.y), "--output",
                     unfinished, sprite.file})) {
        throw std::runtime_error(fmt::format("rsvg-convert could not draw {}.", sprite.file.string()));
    }
    fs::rename(unfinished, png);
}

}  // namespace

std::vector<SpriteSource> FindSprites(const fs::path& folder) {
    std::vector<SpriteSource> sprites;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") sprites.push_back(Describe(entry.path(), folder));
    }
    // A folder is listed in no particular order. Sorting gives the same index on every run, and
    // the same order to pictures of equal height when they are packed.
    std::ranges::sort(sprites, {}, &SpriteSource::name);
    return sprites;
}

Picture Rasterise(const SpriteSource& sprite, const fs::path& cache) {
    const fs::path png = cache / (sprite.name + ".png");
    // Equal times count as out of date, since the SVG may have been saved just after the PNG
    // within one tick of the file system's clock.
    if (!fs::exists(png) || fs::last_write_time(png) <= fs::last_write_time(sprite.file)) Convert(sprite, png);
    return Picture::LoadPng(png);
}

}  // namespace bake
