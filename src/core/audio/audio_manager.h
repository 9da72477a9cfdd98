#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/audio/sound_ids.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"

/// Plays the game's sounds, as far as the player's two switches allow.
class AudioMananger : public Component {
public:
    /// Copies of one sound that may play at the same time.
    static constexpr int MaxAudioCount = 10;

    static AudioMananger& GetAudioMananger();

    /// Plays a sound once: from `parent` in the world, and no longer than that exists, or else straight to both ears.
    /// It plays to its end on the real clock, also while the game is paused. A sound that has already started in this
    /// frame from the same place is not started again: copies that begin together there only add up to a louder one.
    void SoundPlay(DBMusic type, float volume = 1, Node* parent = nullptr, float pitch = 1);
    /// The same at a random pitch.
    void PalyerEmenySoundPlay(DBMusic type, float volume = 1, Node* parent = nullptr);
    /// Makes a looping source, which the caller starts and stops. With no parent it ends with the scene. Null when
    /// there is no such clip. An effect loop takes a random pitch; the music keeps its own.
    AudioSource* PlayLoopAudio(DBMusic type, Node* parent = nullptr);

    // The two switches, for the loops that exist already.
    void MuteLoopSound() { SetVolume(LoopSound, 0); }
    void UnMuteLoopSound() { SetVolume(LoopSound, 1); }
    void BGMPause() { SetVolume(LoopAudio, 0); }
    void BGMReplay() { SetVolume(LoopAudio, 1); }

    /// Gives a loop another clip. One that was playing starts the new clip; with no such clip it stays as it is.
    static void SwapLoopClip(AudioSource& loop, DBMusic type);

    /// Music that lasts across scenes, on a source of the manager's own. It replaces the last, and obeys the switch.
    void PlayBackgroundMusic(DBMusic type);
    void StopBackgroundMusic();

    // For every copy of one sound, loops included. A paused one-shot still ends when its time is up.
    static void SetSoundPaused(DBMusic type, bool paused);
    static void StopSound(DBMusic type);
    /// Every source there is, also those that the manager did not make.
    static void SetAllPaused(bool paused);

    /// By the name of its id; null when there is none.
    static const SoundClip* GetAudioClip(std::string_view name);

    std::vector<Ref<AudioSource>> LoopAudio;  ///< The music.
    std::vector<Ref<AudioSource>> LoopSound;  ///< All other loops.
    Ref<AudioSource> LastAudioSource;

private:
    static void SetVolume(std::vector<Ref<AudioSource>>& loops, float volume);
    Routine EndSound(DBMusic type, Ref<Node> sound, float seconds);

    static inline Ref<AudioMananger> Instance;
    Ref<AudioSource> backgroundMusic_;
    std::map<DBMusic, int> AudioDictionary;  ///< The copies of each sound that are playing.
    /// The sounds started in `startFrame_`, and where from.
    struct Started {
        DBMusic type;
        bool inTheWorld;  ///< Else heard straight in both ears.
        Vec3 place;
    };
    std::vector<Started> starts_;
    long startFrame_ = -1;
};
