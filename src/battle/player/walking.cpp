/*
 * Walks the player along the path, one point at a time. OnActive takes the next point and starts
 * the turn and the move; ReachPoint then either calls OnActive again or, at a stop, ends the walk.
 * isopen marks the walk: it drives the running sound here, and the wave manager waits for it to
 * fall before it sends the player on.
 */
#include <algorithm>

#include "battle/player/escorted_figure.h"
#include "battle/player/gun_controller.h"
#include "battle/player/player_body.h"
#include "battle/turning.h"
#include "battle/waves/path_manager.h"
#include "battle/waves/wave_manager.h"
#include "core/audio/audio_manager.h"
#include "platform/time/game_time.h"

namespace {

constexpr float kMetresPerSecond = 3;
constexpr float kLongestTurnSeconds = 0.7f;

/// A jump lands half as high again as its point.
Vec3 LandingPlace(const PathRedact& point) {
    const Vec3 place = point.GetNode().LocalPosition();
    return point.PlayerRunType == ClassEnum::PlayerRunType::Jump ? place + kUp * (place.y / 2) : place;
}

}  // namespace

float PlayerMove::GetMoveTime(Vec3 pos) const {
    return glm::distance(GetNode().Position(), pos) / kMetresPerSecond;
}

void PlayerMove::OnActive() {
    PathRedact = PathPosMananger::_instance->GetPath();
    if (!PathRedact) return;

    // At 3 m/s a point 6 m away takes 2 s: the turn is cut to 0.7 s and, before a stop,
    // ApproachStop comes after 1 s.
    const float seconds = GetMoveTime(PathRedact->GetNode().Position());
    // isopen stays set from point to point, so ToRun is called once per walk. A point at the
    // player's own place takes 0 seconds and does not start the run.
    if (seconds > 0 && !isopen) {
        isopen = true;
        PathRedact->IsNov = false;
        PlayerCon::_instance->ToRun();
    }
    if (!runaudio) {
        runaudio = AudioMananger::GetAudioMananger().PlayLoopAudio(DBMusic::Run, &GetNode());
        if (runaudio) runaudio->Play();
    }
    ContinueRotaet(std::min(seconds, kLongestTurnSeconds));
    if (PathRedact->ActiveWave) tween::After(*this, seconds / 2, [this] { ApproachStop(); });
    tween::LocalMove(GetNode(), LandingPlace(*PathRedact), seconds).SetEase(Ease::Linear).OnComplete([this] {
        ReachPoint();
    });
}

void PlayerMove::ContinueRotaet(float time) {
    if (time == 0) return;
    RotateTween.Kill();
    RotateTween = TurnLate(GetNode(), PathRedact->GetNode().Rotation(), time).SetEase(Ease::Linear);
}

void PlayerMove::ApproachStop() {
    if (HasObjective()) PlayerAuxiliary::_instance->MoveTo(PathRedact->GetNode());
    WaveMnanger::_instance->OpenNextWave();
}

void PlayerMove::ReachPoint() {
    if (!PathRedact->ActiveWave) return OnActive();
    isopen = false;
    PlayerCon::_instance->ToIdle();
}

void PlayerMove::OnFrame() {
    if (!runaudio) return;
    // Sounds go on while the game is paused, and a level may begin paused.
    if (isopen && game_time::Scale() > 0) {
        runaudio->UnPause();
    } else {
        runaudio->Pause();
    }
}
