/*
 * Finds sounds by name as WAV files and reads them in two stages. LoadSound walks a file's chunks
 * once, and keeps the format and where the samples begin; ReadSamples later reads the file again
 * and copies the samples out from that offset. A damaged file ends in an exception, which
 * LoadSoundOrTell turns into a null pointer and a message.
 */
#include "platform/audio/sound_clip.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/storage/files.h"

namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read straight into memory");

struct ChunkHeader {
    char tag[4];
    std::uint32_t size;

    bool Is(std::string_view name) const { return std::string_view(tag, sizeof tag) == name; }
};

struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsPlayable() const {
        constexpr int kPcm = 1;
        constexpr std::uint32_t kHighestRate = 192'000;
        return encoding == kPcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0 &&
               sampleRate <= kHighestRate;
    }
};

files::Path AssetPath(std::string_view name) {
    return fmt::format("sounds/{}.wav", name);
}

template <typename T>
bool ReadInto(std::istream& stream, T& value) {
    return stream.read(reinterpret_cast<char*>(&value), sizeof value).good();
}

SoundClip ReadHeader(std::string_view name) {
    const files::Path asset = AssetPath(name);
    std::ifstream file(files::PlainAsset(asset), std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = file.tellg();
    file.seekg(0);

    ChunkHeader chunk{};
    char form[4]{};
    if (!ReadInto(file, chunk) || !chunk.Is("RIFF") || !ReadInto(file, form)) files::ThrowDamagedAsset(asset);

    FormatChunk format{};
    while (ReadInto(file, chunk)) {
        const std::streamoff start = file.tellg();
        // A chunk that claims to run past the end of the file ends the walk, and the file counts
        // as damaged.
        if (start + chunk.size > fileSize) break;
        if (chunk.Is("fmt ")) ReadInto(file, format);
        // The format has to come before the data: until it is read, its zeros are not playable and
        // a data chunk is passed over.
        if (chunk.Is("data") && format.IsPlayable()) {
            return {.name = std::string(name),
                    .channels = format.channels,
                    .sampleRate = static_cast<int>(format.sampleRate),
                    .frames = chunk.size / (format.channels * sizeof(std::int16_t)),
                    .dataOffset = static_cast<std::size_t>(start)};
        }
        // Chunks are padded to an even length: after one of 5 bytes, the next header is 6 bytes
        // on.
        file.seekg(start + chunk.size + chunk.size % 2);
    }
    files::ThrowDamagedAsset(asset);
}

}  // namespace

std::vector<std::int16_t> SoundClip::ReadSamples() const {
    const std::string file = files::ReadAsset(AssetPath(name));
    std::vector<std::int16_t> samples(frames * channels);
    const std::size_t size = samples.size() * sizeof(std::int16_t);
    // The file was read anew, so the bounds are checked again before the copy. A clip with no
    // frames is refused here, not by ReadHeader.
    if (size == 0 || dataOffset + size > file.size()) files::ThrowDamagedAsset(AssetPath(name));
    std::memcpy(samples.data(), file.data() + dataOffset, size);
    return samples;
}

const SoundClip& LoadSound(std::string_view name) {
    static std::map<std::string, SoundClip, std::less<>> clips;
    auto entry = clips.find(name);
    // References stay good as the map grows. When ReadHeader throws, nothing is stored, and the
    // next call tries the file again.
    if (entry == clips.end()) entry = clips.emplace(name, ReadHeader(name)).first;
    return entry->second;
}

const SoundClip* LoadSoundOrTell(std::string_view name) {
    // Once in each run of the game, as a player would start it again after mending the file.
    static PerRun<std::set<std::string, std::less<>>> told;
    try {
        return &LoadSound(name);
    } catch (const FatalError& error) {
        if (told->emplace(name).second) logging::TellLine(error.what());
        return nullptr;
    }
}
