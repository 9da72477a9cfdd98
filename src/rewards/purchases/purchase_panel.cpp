/*
 * Plays a timed show of five lights that start in a row and fly for one second to their targets. A
 * routine started with them waits out the flight, broadcasts two events and then closes and
 * destroys the panel.
 */
#include "rewards/purchases/purchase_panel.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/panels/ui_manager.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr float kLightGap = 200;
constexpr float kLightScale = 10;
constexpr float kFlightSeconds = 1;
constexpr float kBeatSeconds = 0.2f;

}  // namespace

void PurchasingShowPanel::Info(std::string_view /*id*/) {
    Launch(-2 * kLightGap, gold, *_Gold_pos);
    Launch(-kLightGap, weapon, *_Weapon_pos);
    Launch(0, euqip, *_Euqip_pos);
    Launch(kLightGap, dia, *_Dia_pos);
    Launch(2 * kLightGap, box, *_Box_pos);
    // Stops a closing routine left from an earlier call, which would cut the new show short.
    StopAllRoutines();
    Start(CloseAfterFlight());
}

void PurchasingShowPanel::Launch(float x, Color color, const Node& target) {
    Node& light = GetNode().Instantiate(effect);
    light.SetLocalPose({x, 0, 0}, kNoRotation, Vec3(kLightScale));
    ParticleSystem& emitter = *light.Get<ParticleSystem>();
    emitter.settings.startColor = color;
    emitter.Play();
    tween::LocalMove(light, target.LocalPosition(), kFlightSeconds).SetEase(Ease::Linear).OnComplete([&light] {
        light.SetActive(false);
        AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Buy);
    });
}

// The events go out at 1.2 seconds, after the lights have landed, and the panel closes at 1.4.
Routine PurchasingShowPanel::CloseAfterFlight() {
    co_await Seconds{kFlightSeconds + kBeatSeconds};
    EventManager::Broadcast(UIButtonEvent::ShowGetPar_Equip);
    EventManager::Broadcast(UIButtonEvent::ShowGetPar_Gun);
    co_await Seconds{kBeatSeconds};
    Close();
}

void PurchasingShowPanel::WaitInfo() {
    _opne_par->Play();
}

// The node is destroyed last, once the panel manager has dropped the panel.
void PurchasingShowPanel::Close() {
    UiBasic::Close();
    UiMananger::Get().RemovePanel(UIType);
    GetNode().Destroy();
}
