#pragma once

#include <optional>
#include <vector>

#include "core/tables/class_enum.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// Puts a widget where the player sees a point of the world; off the screen when the point is behind him.
void PlaceOver(Node& widget, Vec3 worldPoint);

/// The ring over an elite, which counts down to its shot. With several elites aiming, it follows the one who shoots
/// first.
class CdTime : public Component {
public:
    /// An elite at `vector3` has aimed for `time` seconds in this frame. The ring shows the earliest shot offered.
    void Offer(float time, Vec3 vector3);
    /// One frame: the elite stands at `vector3` and has aimed for `time` seconds.
    void Snipe(float time, Vec3 vector3);
    /// Until the next `Snipe`.
    void Hide();

    float cd = 0;  ///< The seconds that the elite aims for.
    Ref<Text> cdText;
    Ref<Image> cdImage, spnieImage;  ///< The ring, and the marker that holds it.

private:
    void OnCreate() override { Hide(); }
    void OnAnimate() override;
    /// Seconds until the next shot of an elite who has aimed for `time`: after a shot, the hold and a whole new aim.
    float UntilShot(float time) const;

    struct Aim {
        float time;
        Vec3 position;
    };
    std::optional<Aim> first_;  ///< The earliest shot offered in this frame.
    float shownTime_ = 0;       ///< The time that the ring showed last.
    ClassEnum::State SpnieState = ClassEnum::State::One;
};

/// A damage or gold number that floats from a point in the world. It is used again once it has faded.
class TextMove : public Component {
public:
    /// `over`, when given, is the enemy hit at `pos`: a damage number keeps beside him as he moves. A damage number
    /// keeps clear of his sides, which stand out `halfWidth` from his middle.
    void Move(float damage, Vec3 pos, bool isGold, bool isHead, Node* over, float halfWidth);

    /// A damage number of any other enemy than `enemy` fades at once: the player has turned to him, and it may lie
    /// across him.
    void MakeWayFor(const Node* enemy);

    bool IsOpen = true;  ///< Free for another number.
    Ref<Text> text;
    /// Letter sizes of a gold amount, a damage number and a head shot's damage number.
    float goldSize = 0, damageSize = 0, headShotSize = 0;
    Ref<CanvasGroup> _Gold;  ///< The coin beside a gold number.
    /// While it is up only its lens shows the world, and a number keeps inside the lens.
    Ref<Node> scope;
    /// No number is read across it: one that comes to touch it makes way.
    Ref<Node> crosshair;
    /// The HUD's texts that are read where they stand, such as the counters and an elite's countdown: no number lies
    /// on one, and one that comes to touch it makes way. They live with the HUD, which owns the numbers too.
    const std::vector<Ref<Text>>* readouts = nullptr;

private:
    void OnAnimate() override;
    void ShowGold(float amount);
    void ShowDamage(float amount, bool isHead);
    /// Puts the text on the left of its point or on the right, where the template has it.
    void Place(bool left);
    /// Makes way at once for a newer number in its place.
    void Retire();
    /// Where its letters are drawn on the screen, which may be far narrower than its text's rectangle.
    Rect Letters() const;
    /// Makes way when its letters touch the crosshair or a readout; of two numbers whose letters touch, the older
    /// makes way.
    void KeepClear();
    /// Where on the screen the node goes: beside its point, in its place, shifted so that its letters stay on the
    /// screen and below the medals, and inside the lens while the scope is up.
    Vec2 OnScreen(Vec2 point, float clearance) const;

    Vec3 worldPoint_{0};
    Ref<Node> over_;
    Vec3 aboveHim_{0};     ///< Where the point is, from the enemy followed.
    float besideHim_ = 0;  ///< In metres across the view, from the point.
    bool gold_ = false, left_ = false;
    int placeTaken_ = -1;  ///< Of a damage number, among the places beside its enemy.
    int shownAs_ = 0;      ///< Counts the numbers shown: the higher, the newer.
    Vec2 place_{0};        ///< On the screen, from the point: the row taken and the drift.
    float endScale_ = 1;
    Tween show_;
    std::optional<Vec3> templatePlace_;  ///< Where the template puts the text, right of its point.
};
