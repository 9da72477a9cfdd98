#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

/// The supply crate that drifts across the hub under its parachute, for a minute or until it is opened.
class UiParachute : public Component {
public:
    static inline Ref<UiParachute> _instance;

    /// Sends a crate in, unless one is there already.
    void Info();
    /// A tap: the crate waits, and the airdrop panel opens.
    void Get();
    /// False holds the crate where it is, true lets it drift on.
    void StopMove(bool resume);
    /// Takes the crate away; the next one follows a little later.
    void CloseMove();

    float _Tip_X = -667;                         ///< The left start; the right one mirrors it.
    Vec3 Lpos{-667, 500, 0}, Rpos{667, 500, 0};  ///< Where the crossings end.
    Ref<Node> _con, _get_button;

private:
    void OnFirstFrame() override;
    void Rock(float degrees);
    void Cross(bool rightwards);
    void Vanish();

    bool Isopen = false;
    Tween MoveTime, roTween, moveTween;
};
