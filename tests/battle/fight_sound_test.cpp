#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/tables/constant.h"
#include "platform/audio/mixer.h"
#include "platform/scene/scenes.h"
#include "support/battle_test.h"
#include "support/sound_recording.h"

namespace {

/// Counts the player's shots as the crosshair hears of them, one for each round, endless ammunition or not.
class ShotCounter : public Component {
public:
    void OnCreate() override { EventManager::Register("sightBeadBig", *this, &ShotCounter::Count); }
    void Count() { ++shots; }
    int shots = 0;
};

using FightSound = BattleTest;

TEST_F(FightSound, EveryRoundSpentIsHeardAndNothingComesNearFullScaleOrIsLoweredWithEachKindOfGun) {
    struct Case {
        GunType gun;
        int level;
        std::string_view shot;
    };
    constexpr Case kFights[] = {
        {GunType::M9, 12, "guns/pistol_shot"},        {GunType::XDM, 13, "guns/magnum_shot"},
        {GunType::M10, 8, "guns/smg_shot"},           {GunType::AK47, 44, "guns/rifle_shot"},
        {GunType::MG34, 12, "guns/machine_gun_shot"}, {GunType::M870, 48, "guns/shotgun_shot"},
        {GunType::AWM, 30, "guns/sniper_shot"},
    };
    for (const Case& fight : kFights) {
        Arm(fight.gun, AdvisedAttack(fight.level));
        SoundRecording heard;
        EnterLevel(fight.level);
        Game()._IsInvincible = true;
        const ShotCounter& counter = scenes::Root().AddChild("ShotCounter").Add<ShotCounter>();
        fighter.FightUntil([] { return scenes::CurrentName() == Constant::BalanceSceneName; }, 20);
        const int spent = counter.shots;
        // The last shot is heard in the frame after it is fired.
        Step();

        const mixer::Limiting limiting = mixer::LimitingSoFar();
        const std::string what = fmt::format("{} at level {}", EnumName(fight.gun), fight.level);
        EXPECT_GE(spent, 5) << what;
        EXPECT_EQ(heard.Starts(LoadSound(fight.shot)), spent) << what;
        // Within a dB of full scale a louder moment of the same fight would clip. These fights stay under the
        // limiter's ceiling, 1.5 dB below it, by themselves, so nothing may have been lowered to keep them there.
        EXPECT_LT(heard.PeakDecibels(), -1.5) << what;
        EXPECT_EQ(limiting.lowerings, 0) << what << ", peak " << heard.PeakDecibels() << " dBFS";
    }
}

}  // namespace
