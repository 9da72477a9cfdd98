#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/storage/files.h"

// OpenAL only pans, pitches and mixes here. Distance is worked out below, so that each voice can have its own roll-off.

namespace mixer {
namespace {

constexpr std::size_t kChannelCount = 64;
constexpr int kRecordingRate = 44100;
/// The limiter looks ahead in windows of this many seconds: the shorter, the nearer its bound to the real mix.
constexpr float kPeakStep = 0.005f;
/// The loudest that the voices together may come to: 1.5 dB below full scale.
constexpr float kCeiling = 0.84f;
/// How fast the mix comes back up once it has been lowered: 6 dB a second.
constexpr float kRecoveryPerSecond = 2;
/// A sound nearer than about this many metres drifts to the middle, and so does not leap from ear to ear.
constexpr float kHeadRadius = 1;

/// A clip in the device's memory, and how loud it gets over time.
struct Buffer {
    ALuint id = 0;
    /// For each ear, and each window of `kPeakStep` seconds, the highest sample that the clip plays into that ear in
    /// the window, where 1 is full scale. A mono clip has one list for both.
    std::vector<float> peaks[2];
    float loudest[2] = {0, 0};
    /// The clip itself, channels interleaved.
    std::vector<std::int16_t> samples;
    int channels = 1;
    float rate = 0;

    const std::vector<float>& PeaksOf(int ear) const { return peaks[1].empty() ? peaks[0] : peaks[ear]; }
};
/// One of the device's sources, and the voice that has it.
struct Channel {
    ALuint source = 0;
    Voice voice = kNoVoice;
    VoiceSettings settings;
    bool stereo = false;
    const Buffer* buffer = nullptr;
    float gain = 0;        ///< As handed to the device, before the mix is limited.
    float towards = 0;     ///< From -1 wholly to the listener's left, to 1 wholly to the right.
    bool fresh = true;     ///< Started in this frame.
    bool waiting = false;  ///< Held back until the next frame, while the rest of the mix comes down.
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<Channel> channels;
std::unordered_map<const SoundClip*, Buffer> buffers;
/// The share of their volume that all voices keep, so that together they stay under the ceiling.
float mixGain = 1;
Limiting limiting;
/// Whether the mix was lowered in this frame.
bool lowering = false;
std::unordered_set<const SoundClip*> spoilt;
Voice lastVoice = kNoVoice;
Vec3 listenerPosition{0};
Quat listenerRotation = kNoRotation;

/// The WAV file that a loopback device mixes into. It is made new beside its name and takes that name once whole.
class Recording {
public:
    explicit Recording(const std::filesystem::path& path)
        : path_(path), temporary_(std::filesystem::path(path) += ".new"), file_(files::CreateNew(temporary_)) {
        if (!file_) throw FatalError(fmt::format("Cannot write the sound to {}. Check the folder.", path.string()));
        WriteHeader();
    }
    ~Recording() {
        WriteHeader();
        const bool whole = !std::ferror(file_.get()) && std::fflush(file_.get()) == 0;
        file_.reset();
        if (whole && std::rename(temporary_.c_str(), path_.c_str()) == 0) return;
        std::remove(temporary_.c_str());
        logging::TellLine(fmt::format("The sound in {} could not be written whole.", path_.string()));
    }

    void Render(float seconds) {
        owed_ += static_cast<double>(seconds) * kRecordingRate;
        const auto frames = static_cast<std::size_t>(owed_);
        if (frames == 0) return;
        owed_ -= static_cast<double>(frames);
        samples_.resize(2 * frames);
        render_(device, samples_.data(), static_cast<ALCsizei>(frames));
        std::fwrite(samples_.data(), sizeof samples_[0], samples_.size(), file_.get());
        frames_ += frames;
    }

    LPALCRENDERSAMPLESSOFT render_ = nullptr;

private:
    template <typename T>
    void Put(T value) {
        std::fwrite(&value, sizeof value, 1, file_.get());
    }

    void WriteHeader() {
        constexpr std::uint16_t kChannels = 2, kBytesPerFrame = 2 * sizeof(std::int16_t);
        const auto dataBytes = static_cast<std::uint32_t>(frames_ * kBytesPerFrame);
        std::fseek(file_.get(), 0, SEEK_SET);
        std::fwrite("RIFF", 1, 4, file_.get());
        Put<std::uint32_t>(36 + dataBytes);
        std::fwrite("WAVEfmt ", 1, 8, file_.get());
        Put<std::uint32_t>(16);
        Put<std::uint16_t>(1);
        Put<std::uint16_t>(kChannels);
        Put<std::uint32_t>(kRecordingRate);
        Put<std::uint32_t>(kRecordingRate * kBytesPerFrame);
        Put<std::uint16_t>(kBytesPerFrame);
        Put<std::uint16_t>(16);
        std::fwrite("data", 1, 4, file_.get());
        Put<std::uint32_t>(dataBytes);
        std::fseek(file_.get(), 0, SEEK_END);
    }

    std::filesystem::path path_, temporary_;
    files::NewFile file_;
    double owed_ = 0;
    std::size_t frames_ = 0;
    std::vector<std::int16_t> samples_;
};

std::unique_ptr<Recording> recording;

/// Sound libraries print pages of complaints when there is no device; this keeps them from the player.
class MutedErrorOutput {
public:
    MutedErrorOutput() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorOutput() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_ = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const MutedErrorOutput muted;
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    return context && alcMakeContextCurrent(context);
}

template <typename Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

bool OpenLoopbackDevice() {
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    recording->render_ = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    if (!open || !recording->render_) return false;
    device = open(nullptr);
    // What a plain 16-bit stereo device plays. The library's own limiter is left out, so that the file shows the mix
    // as this file makes it: one that went past full scale is clipped there.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 kRecordingRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    if (device) context = alcCreateContext(device, attributes);
    return context && alcMakeContextCurrent(context);
}

void SetUpChannels() {
    alDistanceModel(AL_NONE);
    channels.resize(kChannelCount);
    for (Channel& channel : channels) alGenSources(1, &channel.source);
}

/// For each window, the highest of one channel's samples in it.
std::vector<float> WindowPeaks(const std::vector<std::int16_t>& samples, const SoundClip& clip, int channel) {
    const auto perWindow = static_cast<std::size_t>(std::ceil(kPeakStep * static_cast<float>(clip.sampleRate)));
    const auto stride = static_cast<std::size_t>(clip.channels);
    const std::size_t frames = samples.size() / stride;
    std::vector<float> peaks((frames + perWindow - 1) / perWindow);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float& peak = peaks[frame / perWindow];
        peak = std::max(peak, std::abs(samples[frame * stride + channel] / 32768.0f));
    }
    return peaks;
}

/// None for a clip whose file cannot be read: it is not heard, and the player is told once.
const Buffer* BufferOf(const SoundClip& clip) {
    if (spoilt.contains(&clip)) return nullptr;
    Buffer& buffer = buffers[&clip];
    if (buffer.id != 0) return &buffer;
    std::vector<std::int16_t> samples;
    try {
        samples = clip.ReadSamples();
    } catch (const FatalError& error) {
        spoilt.insert(&clip);
        buffers.erase(&clip);
        logging::TellLine(error.what());
        return nullptr;
    }
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.sampleRate);
    for (int channel = 0; channel < clip.channels; ++channel) {
        buffer.peaks[channel] = WindowPeaks(samples, clip, channel);
        buffer.loudest[channel] = std::ranges::max(buffer.peaks[channel]);
    }
    if (clip.channels == 1) buffer.loudest[1] = buffer.loudest[0];
    buffer.samples = std::move(samples);
    buffer.channels = clip.channels;
    buffer.rate = static_cast<float>(clip.sampleRate);
    return &buffer;
}

bool IsFree(const Channel& channel) {
    if (channel.voice == kNoVoice) return true;
    ALint state = 0;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

Channel& ChannelForNewVoice() {
    const auto free = std::ranges::find_if(channels, IsFree);
    if (free != channels.end()) return *free;
    const auto claim = [](const Channel& channel) { return std::pair(channel.settings.loop, channel.voice); };
    return *std::ranges::min_element(channels, {}, claim);
}

Channel* Find(Voice voice) {
    if (voice == kNoVoice) return nullptr;
    const auto channel = std::ranges::find(channels, voice, &Channel::voice);
    return channel == channels.end() ? nullptr : &*channel;
}

void Apply(Channel& channel) {
    const VoiceSettings& settings = channel.settings;
    const float blend = channel.stereo ? 0 : settings.spatialBlend;
    const Vec3 offset = glm::conjugate(listenerRotation) * (settings.position - listenerPosition);
    channel.gain = Clamp01(settings.volume * Lerp(1.0f, Attenuation(settings, glm::length(offset)), blend));
    const Vec3 direction = offset * blend + kForward * kHeadRadius;
    channel.towards = glm::normalize(direction).x;

    alSourcef(channel.source, AL_GAIN, channel.gain);
    alSourcef(channel.source, AL_PITCH, settings.pitch);
    alSourcei(channel.source, AL_LOOPING, settings.loop);
    // OpenAL's listener looks along -z.
    alSource3f(channel.source, AL_POSITION, direction.x, direction.y, -direction.z);
}

/// The share of a mono voice that reaches an ear, as the device pans it to a stereo output, by how far it is towards
/// that ear, from -1 to 1 in tenths. Measured on a sound straight ahead, or turned to either side, where each ear gets
/// the most: from behind or above it is a little less.
constexpr std::array kEarShares{0.0001f, 0.0001f, 0.0252f, 0.0790f, 0.1434f, 0.2141f, 0.2886f,
                                0.3652f, 0.4426f, 0.5198f, 0.5957f, 0.6695f, 0.7401f, 0.8065f,
                                0.8675f, 0.9212f, 0.9656f, 0.9970f, 1.0f,    1.0f,    1.0f};
/// For the curve between two measures, which can stand a little above the straight line between them.
constexpr float kEarShareMargin = 1.01f;

float EarShare(float towardsThatEar) {
    const float at = (std::clamp(towardsThatEar, -1.0f, 1.0f) + 1) * 10;
    const auto below = std::min(static_cast<std::size_t>(at), kEarShares.size() - 2);
    const float share = Lerp(kEarShares[below], kEarShares[below + 1], at - static_cast<float>(below));
    return std::min(1.0f, share * kEarShareMargin);
}

/// The share of a voice that reaches each ear.
std::array<float, 2> SharesOf(const Channel& channel) {
    if (channel.stereo) return {1, 1};
    return {EarShare(-channel.towards), EarShare(channel.towards)};
}

/// A voice that is heard, as the limiter sees it.
struct Heard {
    const Channel* channel;
    const Buffer* buffer;
    std::array<float, 2> share;
    float played;  ///< Seconds into the clip.
};

/// The most that one ear receives from `voices` in the window `step` ahead, sample by sample, as the device mixes
/// them, short of its smoothing between samples.
float MixedPeak(const std::vector<Heard>& voices, int ear, std::size_t step) {
    constexpr double kSamplesPerStep = kPeakStep * kRecordingRate;
    const auto from = static_cast<std::size_t>(static_cast<double>(step) * kSamplesPerStep);
    const auto to = static_cast<std::size_t>(static_cast<double>(step + 1) * kSamplesPerStep) + 1;
    static std::vector<float> mix;
    mix.assign(to - from, 0);
    for (const Heard& voice : voices) {
        const Buffer& buffer = *voice.buffer;
        const auto frames = buffer.samples.size() / static_cast<std::size_t>(buffer.channels);
        const auto of = static_cast<std::size_t>(buffer.channels == 2 ? ear : 0);
        const double pace = voice.channel->settings.pitch * buffer.rate / kRecordingRate;
        const double start = voice.played * buffer.rate;
        const float scale = voice.channel->gain * voice.share[ear] / 32768;
        const auto sample = [&](std::size_t frame) {
            return static_cast<float>(buffer.samples[(frame % frames) * buffer.channels + of]);
        };
        for (std::size_t at = from; at < to; ++at) {
            const double position = start + static_cast<double>(at) * pace;
            const auto frame = static_cast<std::size_t>(position);
            if (!voice.channel->settings.loop && frame + 1 >= frames) break;
            const auto between = static_cast<float>(position - static_cast<double>(frame));
            mix[at - from] += scale * Lerp(sample(frame), sample(frame + 1), between);
        }
    }
    float peak = 0;
    for (const float value : mix) peak = std::max(peak, std::abs(value));
    return peak;
}

/// Adds the loudest of `peaks`, which are windows of a clip, to each window of the mix in `ahead`, as a voice that has
/// got `from` windows into it and takes `pitch` of them in each window of the mix. A loop goes round until `ahead` is
/// full; any other voice ends with its clip, and makes `ahead` longer when it lasts longer.
void AddPeaks(const std::vector<float>& peaks, double from, double pitch, float scale, bool loop,
              std::vector<float>& ahead) {
    const double left = static_cast<double>(peaks.size()) - from;
    const auto steps = loop ? ahead.size() : left > 0 ? static_cast<std::size_t>(std::ceil(left / pitch)) : 0;
    if (steps > ahead.size()) ahead.resize(steps);
    for (std::size_t step = 0; step < steps; ++step) {
        const auto first = static_cast<std::size_t>(from + static_cast<double>(step) * pitch);
        auto last = static_cast<std::size_t>(from + static_cast<double>(step + 1) * pitch);
        if (!loop) last = std::min(peaks.size() - 1, last);
        float peak = 0;
        for (std::size_t window = first; window <= last; ++window) peak = std::max(peak, peaks[window % peaks.size()]);
        ahead[step] += scale * peak;
    }
}

/// The most that the voices playing now can add up to in either ear, at any moment from now on. First a bound, quick
/// to work out: each voice adds its own loudest in each window of time ahead, where it will have got to by then, so
/// that voices loud at different moments are not taken as loud together. Only in a window where that bound passes
/// the ceiling is the mix itself worked out. Once the last voice that does not loop has ended, the loops are taken at
/// their loudest.
float LoudestStillToCome() {
    static std::vector<Heard> voices;
    static std::vector<float> ahead[2];
    voices.clear();
    for (std::vector<float>& ear : ahead) ear.clear();
    for (const Channel& channel : channels) {
        if (IsFree(channel) || !channel.buffer) continue;
        float played = 0;
        alGetSourcef(channel.source, AL_SEC_OFFSET, &played);
        voices.push_back({&channel, channel.buffer, SharesOf(channel), std::max(played, 0.0f)});
    }
    float afterwards[2] = {0, 0};
    // The voices that end first, so that the loops know how far to go.
    for (const bool loops : {false, true}) {
        for (const Heard& voice : voices) {
            const VoiceSettings& settings = voice.channel->settings;
            if (settings.loop != loops) continue;
            for (int ear = 0; ear < 2; ++ear) {
                const float scale = voice.channel->gain * voice.share[ear];
                AddPeaks(voice.buffer->PeaksOf(ear), voice.played / kPeakStep, std::max(settings.pitch, 0.01f), scale,
                         loops, ahead[ear]);
                if (loops) afterwards[ear] += scale * voice.buffer->loudest[ear];
            }
        }
    }
    float loudest = 0;
    for (int ear = 0; ear < 2; ++ear) {
        loudest = std::max(loudest, afterwards[ear]);
        for (std::size_t step = 0; step < ahead[ear].size(); ++step) {
            const float bound = ahead[ear][step];
            loudest = std::max(loudest, bound > kCeiling ? MixedPeak(voices, ear, step) : bound);
        }
    }
    return loudest;
}

/// Lowers the whole mix at once when the voices would go past the ceiling, and lets it come back slowly over
/// `seconds`: sounds that start together are heard together, and no sample clips.
void Limit(float seconds) {
    const float loudest = LoudestStillToCome();
    const float allowed = loudest > kCeiling ? kCeiling / loudest : 1;
    const float recovered = std::min(1.0f, mixGain * std::pow(kRecoveryPerSecond, seconds));
    const float gain = std::min(allowed, recovered);
    if (gain == mixGain) return;
    if (gain < mixGain) {
        lowering = true;
        ++limiting.lowerings;
        limiting.deepest = std::min(limiting.deepest, gain);
    }
    mixGain = gain;
    alListenerf(AL_GAIN, mixGain);
}

}  // namespace

void Open() {
    if (device) return;
    if (!OpenDevice()) {
        Close();
        logging::Tell("No sound device was found; the game runs silent.");
        return;
    }
    SetUpChannels();
}

void OpenRecording(const std::filesystem::path& file) {
    Close();
    recording = std::make_unique<Recording>(file);
    if (!OpenLoopbackDevice()) {
        Close();
        throw FatalError("The sound library cannot mix into a file.");
    }
    SetUpChannels();
}

void Close() {
    if (recording) {
        logging::Info("Times the mix was lowered: {}, down to {:.1f} dB.", limiting.lowerings,
                      20 * std::log10(limiting.deepest));
    }
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    channels.clear();
    buffers.clear();
    mixGain = 1;
    limiting = {};
    lowering = false;
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
    recording.reset();
}

void Advance(float seconds) {
    if (!context) return;
    // What was started in the frame is heard as the frame's calls left it; the mix comes back up after that.
    if (recording) recording->Render(seconds);
    lowering = false;
    for (Channel& channel : channels) {
        if (std::exchange(channel.waiting, false)) alSourcePlay(channel.source);
        channel.fresh = false;
    }
    Limit(seconds);
}

Voice Play(const SoundClip& clip, const VoiceSettings& settings) {
    if (channels.empty()) return kNoVoice;
    const Buffer* buffer = BufferOf(clip);
    if (!buffer) return kNoVoice;
    Channel& channel = ChannelForNewVoice();
    channel = {channel.source, ++lastVoice, settings, clip.channels == 2, buffer};
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer->id));
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, channel.stereo);
    Apply(channel);
    // A stopped source counts as free, and is still at the end of its last clip: the new voice counts from its start.
    alSourceRewind(channel.source);
    Limit(0);
    // The device does not lower the voices already playing at once, but over its next few milliseconds, while a new
    // voice comes in whole: those that start in a frame in which the mix comes down wait for the next, all together.
    if (!lowering) {
        alSourcePlay(channel.source);
    } else {
        for (Channel& other : channels) {
            if (!other.fresh || other.waiting || IsFree(other)) continue;
            alSourceRewind(other.source);
            other.waiting = true;
        }
    }
    return channel.voice;
}

void Update(Voice voice, const VoiceSettings& settings) {
    Channel* channel = Find(voice);
    if (!channel || channel->settings == settings) return;
    channel->settings = settings;
    Apply(*channel);
}

void SetPaused(Voice voice, bool paused) {
    Channel* channel = Find(voice);
    if (!channel) return;
    ALint state = 0;
    alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
    // A voice held back has not started yet, and a paused one does not start with the next frame.
    channel->waiting = false;
    if (paused) alSourcePause(channel->source);
    if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(channel->source);
}

void Stop(Voice voice) {
    Channel* channel = Find(voice);
    if (!channel) return;
    alSourceStop(channel->source);
    channel->voice = kNoVoice;
    channel->waiting = false;
}

void SetListener(Vec3 position, const Quat& rotation) {
    if (position == listenerPosition && rotation == listenerRotation) return;
    listenerPosition = position;
    listenerRotation = rotation;
    for (Channel& channel : channels) {
        if (channel.settings.spatialBlend > 0 && !IsFree(channel)) Apply(channel);
    }
}

void SetAllPaused(bool paused) {
    if (!device) return;
    const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    if (void* function = alcGetProcAddress(device, name)) reinterpret_cast<LPALCDEVICEPAUSESOFT>(function)(device);
}

Limiting LimitingSoFar() {
    return limiting;
}

float Attenuation(const VoiceSettings& settings, float distance) {
    if (distance <= settings.minDistance) return 1;
    if (settings.rolloff == Rolloff::Logarithmic)
        return settings.minDistance / std::min(distance, settings.maxDistance);
    if (distance >= settings.maxDistance) return 0;
    return (settings.maxDistance - distance) / (settings.maxDistance - settings.minDistance);
}

}  // namespace mixer
