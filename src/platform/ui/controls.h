#pragma once

#include <string>

#include "platform/scene/signal.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

// A control reacts to any raycast target on its node or under it, and makes the graphic on its own node one.

/// What all controls share.
class Control : public Component {
public:
    /// When false it still catches pointers, but does nothing.
    bool interactable = true;

private:
    void OnCreate() final;
};

class Button : public Control, public ClickHandler {
public:
    Signal<> onClick;

private:
    void OnPointerClick(const PointerEvent&) override;
};

/// Keeps exactly one of the toggles that name it on.
class ToggleGroup : public Component {};

class Toggle : public Control, public ClickHandler {
public:
    bool IsOn() const { return on_; }
    /// A change raises `onChanged`, on the toggle that it switches off first, unless `notify` is false.
    void SetOn(bool on, bool notify = true);

    /// The group's node is an ancestor of its toggles.
    Ref<ToggleGroup> group;
    Ref<Node> shownWhenOn, shownWhenOff;
    Signal<bool> onChanged;

private:
    void OnEnable() override { Show(); }
    void OnPointerClick(const PointerEvent&) override;
    void Show();

    bool on_ = false;
};

/// A value along its node's width. Not `interactable`, it is a progress bar.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    float Value() const { return value_; }
    void SetValue(float value, bool notify = true);

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;   ///< Its `fillAmount` follows the value.
    Ref<Node> handle;  ///< A child, moved between the two ends.
    Signal<float> onChanged;

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float value_ = 0;
};

/// One line of typed text. A tap gives it the keyboard; Enter, a tap elsewhere or hiding it takes that away. It takes
/// only what the typefaces draw as it is.
class TextField : public Control, public PressHandler {
public:
    static TextField* Focused();

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    void Focus();
    void Blur();
    void Type(std::string_view typed);
    void Backspace();

    Ref<Text> label;        ///< Shows the value and the caret, with tags switched off.
    Ref<Node> placeholder;  ///< Shown while it is empty and not being typed in.
    std::size_t maxLength = 64;
    Signal<const std::string&> onChanged, onEndEdit;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnFrame() override { Show(); }
    void OnDisable() override { Blur(); }
    void Show();

    std::string value_;
};
