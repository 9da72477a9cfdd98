/*
 * Plays short sounds, loops and background music, each on an `AudioSource` in a child node of its
 * own. `SoundPlay` limits the copies of a sound and leaves a routine to remove each one when it
 * ends. Loops are kept in two lists, music and effects, so that each can be muted apart. Pausing
 * and stopping by type instead search the node trees for sources that hold the sound's clip.
 */
#include "core/audio/audio_manager.h"

#include "core/long_lived.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/random.h"
#include "platform/time/game_time.h"

namespace {

constexpr float kFullVolumeDistance = 75;
constexpr float kSoundRange = 2000;
constexpr float kLoopRange = 1000;
/// Two copies of a sound that start nearer to each other than this are heard as one.
constexpr float kSamePlace = 1;

float RandomPitch() {
    // A generator of its own, so that switching the sound off changes no draw of the rules.
    static PerRun<Random> random;
    return random->Float(0.78f, 1.11f);
}

AudioSource& AddSource(Node& parent, DBMusic type, const SoundClip& clip, const VoiceSettings& settings) {
    AudioSource& source = parent.AddChild(std::string(EnumName(type))).Add<AudioSource>();
    // Copies only the voice settings, the base part of the source, and leaves the rest of it
    // alone. The caller still has to start it.
    static_cast<VoiceSettings&>(source) = settings;
    source.clip = &clip;
    return source;
}

std::vector<AudioSource*> AllSources() {
    // Sources live under two roots, the current scene and the nodes that outlast it; both have to
    // be searched.
    std::vector<AudioSource*> sources = scenes::Root().GetAllInChildren<AudioSource>();
    for (AudioSource* lasting : scenes::Persistent().GetAllInChildren<AudioSource>()) sources.push_back(lasting);
    return sources;
}

std::vector<AudioSource*> SourcesOf(DBMusic type) {
    const SoundClip* clip = ResourceMananger::GetAudioClip(type);
    std::vector<AudioSource*> sources = AllSources();
    // Compares clips by address, so a loop changed by `SwapLoopClip` counts under its new sound.
    std::erase_if(sources, [clip](const AudioSource* source) { return source->clip != clip; });
    return sources;
}

void SetPaused(const std::vector<AudioSource*>& sources, bool paused) {
    for (AudioSource* source : sources) {
        if (paused) {
            source->Pause();
        } else {
            source->UnPause();
        }
    }
}

}  // namespace

AudioMananger& AudioMananger::GetAudioMananger() {
    return LongLived(Instance, "AudioMananger");
}

void AudioMananger::SoundPlay(DBMusic type, float volume, Node* parent, float pitch) {
    // `AudioDictionary` counts the copies of each sound that have not ended yet; at the limit a
    // new one is dropped, not queued.
    if (!SavedPlayer().SoundOpen || AudioDictionary[type] >= MaxAudioCount) return;
    // `starts_` covers a single frame, so the same sound at the same place may start again in the
    // next.
    if (startFrame_ != game_time::Frame()) {
        starts_.clear();
        startFrame_ = game_time::Frame();
    }
    // Sounds without a parent all get place zero. The flag keeps them apart from a sound in the
    // world that happens to be at the origin.
    const Started start{type, parent != nullptr, parent ? parent->Position() : Vec3(0)};
    const auto samePlace = [&](const Started& other) {
        return other.type == start.type && other.inTheWorld == start.inTheWorld &&
               glm::distance(other.place, start.place) < kSamePlace;
    };
    if (std::ranges::any_of(starts_, samePlace)) return;
    const SoundClip* clip = GetAudioClip(EnumName(type));
    if (!clip) return;
    // Noted only once the clip is found, so the list holds nothing but sounds that do start.
    starts_.push_back(start);

    // With a parent the sound is heard from its place and dies with it; without one it hangs on
    // the manager and is equally loud everywhere.
    AudioSource& source = AddSource(parent ? *parent : GetNode(), type, *clip,
                                    {.volume = volume,
                                     .pitch = pitch,
                                     .spatialBlend = parent ? 1.0f : 0.0f,
                                     .minDistance = kFullVolumeDistance,
                                     .maxDistance = kSoundRange,
                                     .rolloff = pitch == 1 ? Rolloff::Logarithmic : Rolloff::Linear});
    source.Play();
    LastAudioSource = source;
    ++AudioDictionary[type];
    // The source keeps the real clock, so a click on a paused game is heard to its end, and a low pitch lasts longer.
    Start(EndSound(type, source.GetNode(), clip->Length() / pitch));
}

Routine AudioMananger::EndSound(DBMusic type, Ref<Node> sound, float seconds) {
    co_await RealSeconds{seconds};
    // Comes before the check of the node, so the count drops even when the sound went away with
    // its parent. Otherwise lost copies would use up the limit for good.
    --AudioDictionary[type];
    if (sound) sound->Destroy();
}

// The random pitch also selects the linear rolloff in `SoundPlay`, which keeps the logarithmic one
// for a pitch of exactly 1.
void AudioMananger::PalyerEmenySoundPlay(DBMusic type, float volume, Node* parent) {
    SoundPlay(type, volume, parent, RandomPitch());
}

// Returns the source without starting it, or null when there is no clip, so callers have to check.
AudioSource* AudioMananger::PlayLoopAudio(DBMusic type, Node* parent) {
    const SoundClip* clip = ResourceMananger::GetAudioClip(type);
    if (!clip) {
        logging::Info("{}     暂无此音效", EnumName(type));
        return nullptr;
    }

    const bool isMusic = type == DBMusic::UIBg;
    // A loop that is switched off is still created, at volume 0, so that `SetVolume` can make it
    // heard later.
    const bool heard = isMusic ? SavedPlayer().MusicOpen : SavedPlayer().SoundOpen;
    AudioSource& source = AddSource(parent ? *parent : scenes::Root(), type, *clip,
                                    {.volume = heard ? 1.0f : 0.0f,
                                     // The music is heard as it was written; only the effects vary.
                                     .pitch = isMusic ? 1.0f : RandomPitch(),
                                     .loop = true,
                                     .spatialBlend = 1,
                                     .minDistance = kFullVolumeDistance,
                                     .maxDistance = kLoopRange});
    std::vector<Ref<AudioSource>>& loops = isMusic ? LoopAudio : LoopSound;
    // Drops the entries whose sources have been destroyed, which keeps the list from growing with
    // each scene.
    std::erase(loops, nullptr);
    loops.push_back(source);
    return &source;
}

void AudioMananger::SetVolume(std::vector<Ref<AudioSource>>& loops, float volume) {
    std::erase(loops, nullptr);
    for (AudioSource* loop : loops) loop->volume = volume;
}

void AudioMananger::SwapLoopClip(AudioSource& loop, DBMusic type) {
    const SoundClip* clip = GetAudioClip(EnumName(type));
    if (!clip) return;
    loop.clip = clip;
    // Starts the new clip only if the loop was playing; a stopped one just keeps it for its next
    // start.
    if (loop.IsPlaying()) loop.Play();
}

void AudioMananger::PlayBackgroundMusic(DBMusic type) {
    const SoundClip* clip = GetAudioClip(EnumName(type));
    // Tested before the old music is stopped, so a missing clip leaves that playing.
    if (!clip) return;
    StopBackgroundMusic();
    backgroundMusic_ =
        AddSource(GetNode(), type, *clip, {.volume = SavedPlayer().MusicOpen ? 1.0f : 0.0f, .loop = true});
    backgroundMusic_->Play();
    LoopAudio.push_back(backgroundMusic_);
}

void AudioMananger::StopBackgroundMusic() {
    // The entry in `LoopAudio` stays behind and is dropped the next time that list is tidied.
    if (backgroundMusic_) backgroundMusic_->GetNode().Destroy();
}

void AudioMananger::SetSoundPaused(DBMusic type, bool paused) {
    SetPaused(SourcesOf(type), paused);
}

void AudioMananger::StopSound(DBMusic type) {
    for (AudioSource* source : SourcesOf(type)) source->Stop();
}

void AudioMananger::SetAllPaused(bool paused) {
    SetPaused(AllSources(), paused);
}

const SoundClip* AudioMananger::GetAudioClip(std::string_view name) {
    // An unknown name and a known sound without a clip end alike: a line in the log and null, on
    // which the callers here do nothing.
    const auto type = ParseEnum<DBMusic>(name);
    const SoundClip* clip = type ? ResourceMananger::GetAudioClip(*type) : nullptr;
    if (!clip) logging::Info("没有这个音效=>>>>{}", name);
    return clip;
}
