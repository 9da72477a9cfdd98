#include "platform/audio/mixer.h"

#include <algorithm>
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
constexpr float kPeakStep = 0.01f;
/// The loudest that the voices together may come to: 1.5 dB below full scale.
constexpr float kCeiling = 0.84f;
/// How fast the mix comes back up once it has been lowered: 6 dB a second.
constexpr float kRecoveryPerSecond = 2;
/// A sound nearer than about this many metres drifts to the middle, and so does not leap from ear to ear.
constexpr float kHeadRadius = 1;

/// A clip in the device's memory, and how loud it can still get from each moment on.
struct Buffer {
    ALuint id = 0;
    /// For each step of `kPeakStep` seconds, the highest sample from there to the end, where 1 is full scale.
    std::vector<float> peaksFrom;

    float PeakFrom(float seconds) const {
        const auto step = static_cast<std::size_t>(std::max(seconds, 0.0f) / kPeakStep);
        return step < peaksFrom.size() ? peaksFrom[step] : 0;
    }
};

/// One of the device's sources, and the voice that has it.
struct Channel {
    ALuint source = 0;
    Voice voice = kNoVoice;
    VoiceSettings settings;
    bool stereo = false;
    const Buffer* buffer = nullptr;
    float gain = 0;     ///< As handed to the device, before the mix is limited.
    float towards = 0;  ///< From -1 wholly to the listener's left, to 1 wholly to the right.
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<Channel> channels;
std::unordered_map<const SoundClip*, Buffer> buffers;
/// The share of their volume that all voices keep, so that together they stay under the ceiling.
float mixGain = 1;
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

/// For each step, the highest of the samples from there on, of either channel.
std::vector<float> PeaksFrom(const std::vector<std::int16_t>& samples, const SoundClip& clip) {
    const auto perStep = static_cast<std::size_t>(std::ceil(kPeakStep * static_cast<float>(clip.sampleRate))) *
                         static_cast<std::size_t>(clip.channels);
    std::vector<float> peaks((samples.size() + perStep - 1) / perStep);
    float peak = 0;
    for (std::size_t step = peaks.size(); step-- > 0;) {
        const auto end = std::min(samples.size(), (step + 1) * perStep);
        for (std::size_t i = step * perStep; i < end; ++i) peak = std::max(peak, std::abs(samples[i] / 32768.0f));
        peaks[step] = peak;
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
    buffer.peaksFrom = PeaksFrom(samples, clip);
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

/// The share of a mono voice that reaches an ear, as the device pans it: about 0.6 straight ahead or behind, all of it
/// in the ear it is beside and next to nothing in the other. Measured, and taken a little high.
float EarShare(float towardsThatEar) {
    return std::clamp(0.65f + 0.8f * towardsThatEar, 0.1f, 1.0f);
}

/// The most that the voices playing now can still add up to in either ear.
float LoudestStillToCome() {
    float left = 0, right = 0;
    for (const Channel& channel : channels) {
        if (IsFree(channel) || !channel.buffer) continue;
        float played = 0;
        alGetSourcef(channel.source, AL_SEC_OFFSET, &played);
        const float peak = channel.gain * channel.buffer->PeakFrom(channel.settings.loop ? 0 : played);
        left += channel.stereo ? peak : peak * EarShare(-channel.towards);
        right += channel.stereo ? peak : peak * EarShare(channel.towards);
    }
    return std::max(left, right);
}

/// Lowers the whole mix at once when the voices could go past the ceiling, and lets it come back slowly over
/// `seconds`: sounds that start together are heard together, and no sample clips.
void Limit(float seconds) {
    const float loudest = LoudestStillToCome();
    const float allowed = loudest > kCeiling ? kCeiling / loudest : 1;
    const float recovered = mixGain * std::pow(kRecoveryPerSecond, seconds);
    const float gain = std::min(allowed, recovered);
    if (gain == mixGain) return;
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
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    channels.clear();
    buffers.clear();
    mixGain = 1;
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
    recording.reset();
}

void Advance(float seconds) {
    if (!context) return;
    Limit(seconds);
    if (recording) recording->Render(seconds);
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
    alSourcePlay(channel.source);
    return channel.voice;
}

void Update(Voice voice, const VoiceSettings& settings) {
    Channel* channel = Find(voice);
    if (!channel || channel->settings == settings) return;
    channel->settings = settings;
    Apply(*channel);
}

void SetPaused(Voice voice, bool paused) {
    const Channel* channel = Find(voice);
    if (!channel) return;
    ALint state = 0;
    alGetSourcei(channel->source, AL_SOURCE_STATE, &state);
    if (paused) alSourcePause(channel->source);
    if (!paused && state == AL_PAUSED) alSourcePlay(channel->source);
}

void Stop(Voice voice) {
    Channel* channel = Find(voice);
    if (!channel) return;
    alSourceStop(channel->source);
    channel->voice = kNoVoice;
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

float Attenuation(const VoiceSettings& settings, float distance) {
    if (distance <= settings.minDistance) return 1;
    if (settings.rolloff == Rolloff::Logarithmic)
        return settings.minDistance / std::min(distance, settings.maxDistance);
    if (distance >= settings.maxDistance) return 0;
    return (settings.maxDistance - distance) / (settings.maxDistance - settings.minDistance);
}

}  // namespace mixer
