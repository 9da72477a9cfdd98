#pragma once

#include <array>

#include "core/rules/countdown.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// The objective of a bomb or rescue level, and its panel on the HUD: a bar that takes the hits meant for the player,
/// and the bomb's countdown. The level is lost when either runs out.
class SpecificWaveMananger : public Component {
public:
    /// Empty in a level without an objective.
    static inline Ref<SpecificWaveMananger> _instance;

    void SetHp(float Hp);
    void Damage(float damage);
    void Exit();

    Ref<Text> _time_Text;
    Ref<Image> _icon, _slider, _timeImage;
    const Sprite *_caidan = nullptr, *_zhiliao = nullptr;  ///< The bomb and the wounded soldier.
    Template _damageprefab;                                ///< With a `TextMoveSpacal`.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void DropNumber(float damage);

    bool counting_ = false;
    Countdown timeLeft_;
    int stepsIntoSecond_ = 0;
    bool lost_ = false;
    float _Maxhp = 0, _hp = 0;
    Tween _hpTween;
    std::array<Ref<Node>, 3> numbers_;  ///< By lane.
};

/// A number that drops from the objective's bar when it is hit.
class TextMoveSpacal : public Component {
public:
    void Info(float damage);

    Ref<Text> _Text;
};
