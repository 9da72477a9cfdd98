#include "core/audio/audio_manager.h"

#include "support/core_test.h"

namespace {

class Audio : public CoreTest {
protected:
    void SetUp() override { Start(); }
    static AudioMananger& Sounds() { return AudioMananger::GetAudioMananger(); }
};

TEST_F(Audio, TenCopiesPlayAtOnceAndEndEvenWhenTheirParentIsGone) {
    Node& enemy = SceneCanvas().AddChild("Enemy");
    for (int i = 0; i < 11; ++i) Sounds().PalyerEmenySoundPlay(DBMusic::BulletFly, 1, &enemy);
    EXPECT_EQ(enemy.ChildCount(), 10);

    enemy.Destroy();
    Wait(LoadSound("BulletFly").Length() + 0.1f);
    Sounds().SoundPlay(DBMusic::BulletFly);
    EXPECT_EQ(Sounds().GetNode().ChildCount(), 1);
}

TEST_F(Audio, SoundAndMusicHaveASwitchEach) {
    Player().SoundOpen = false;
    Sounds().SoundPlay(DBMusic::Clik);
    EXPECT_EQ(Sounds().GetNode().ChildCount(), 0);

    const AudioSource* steps = Sounds().PlayLoopAudio(DBMusic::Run);
    const AudioSource* music = Sounds().PlayLoopAudio(DBMusic::UIBg);
    Sounds().PlayLoopAudio(DBMusic::UIBg)->GetNode().Destroy();
    Step();
    EXPECT_EQ(std::pair(steps->volume, music->volume), std::pair(0.0f, 1.0f));
    Sounds().UnMuteLoopSound();
    Sounds().BGMPause();
    EXPECT_EQ(std::pair(steps->volume, music->volume), std::pair(1.0f, 0.0f));
}

}  // namespace
