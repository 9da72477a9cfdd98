#pragma once

#include "core/tables/class_enum.h"
#include "platform/scene/node.h"

class Animator;

/// The figures whom the player covers in a level with an objective. They work just ahead of the stop at which he
/// fights, and the enemies aim at this node.
class PlayerAuxiliary : public Component {
public:
    static inline Ref<PlayerAuxiliary> _instance;
    /// How far the node is above the ground.
    static constexpr float kHeight = 0.7f;

    /// Shows the figures of that objective, at the level's first stop.
    void Info(ClassEnum::Type objective);
    void Active();
    /// The fight moves on to `stop`.
    void MoveTo(const Node& stop);
    /// Nothing is left of the bomb and its defuser.
    void BlowUp();

    // Hidden until `Info`.
    Ref<Animator> _player;              ///< The medic.
    Ref<Animator> _shangyuanAndZhadan;  ///< The wounded man.
    Ref<Animator> _caidan;              ///< The defuser, with his bomb.

private:
    void OnCreate() override { _instance = this; }

    ClassEnum::Type type = ClassEnum::Type::One;
    Ref<const Node> stop_;
};
