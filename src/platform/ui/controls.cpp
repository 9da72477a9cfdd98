/*
 * Turns pointer events and typed text into changes of a control's value. Toggle, Slider and
 * TextField send their changes through SetValue or SetOn, which drop a value equal to the present
 * one, then refresh the visuals and raise the signal. The field that has the keyboard is shared
 * state: Focus and Blur move it, and Show reads it to draw the caret.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/time/game_time.h"

namespace {

Ref<TextField> focusedField;

}  // namespace

void Control::OnCreate() {
    if (Graphic* graphic = GetNode().Get<Graphic>()) graphic->raycastTarget = true;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Emit();
}

void Toggle::SetOn(bool on, bool notify) {
    // Storing the state first ends the recursion through the group. If A is on and B is switched
    // on, B is already on when A reports false, and B reports true last.
    if (std::exchange(on_, on) == on) return;
    if (on && group) {
        for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>()) {
            if (other != this && other->group == group) other->SetOn(false, notify);
        }
    }
    Show();
    if (notify) onChanged.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group a click can switch on but not off, so clicking the toggle that is on changes
    // nothing.
    if (interactable) SetOn(group || !on_);
}

void Toggle::Show() {
    if (shownWhenOn) shownWhenOn->SetActive(on_);
    if (shownWhenOff) shownWhenOff->SetActive(!on_);
}

void Slider::SetValue(float value, bool notify) {
    // Rounds before clamping, so the result stays in range even when a limit is not whole.
    value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    if (std::exchange(value_, value) == value) return;
    Show();
    if (notify) onChanged.Emit(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Rect track = GetNode().LocalRect();
    // Not clamped here, because SetValue does it. On a track from -100 to 100, x = 50 gives 0.75,
    // which is 7.5 in a range of 0 to 10, or 8 with wholeNumbers.
    const float share = (Canvas::ScreenToLocal(GetNode(), event.position).x - track.min.x) / track.Size().x;
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::Show() {
    // An empty range shows as 0 instead of dividing by zero.
    const float share = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    const Rect track = GetNode().LocalRect();
    if (fill) fill->fillAmount = share;
    if (handle) handle->SetLocalPosition({Lerp(track.min.x, track.max.x, share), handle->LocalPosition().y, 0});
}

TextField* TextField::Focused() {
    return focusedField;
}

void TextField::SetValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    Show();
    onChanged.Emit(value_);
}

void TextField::Focus() {
    // The old field raises onEndEdit before the new one takes the keyboard.
    if (focusedField && focusedField != this) focusedField->Blur();
    focusedField = this;
}

void TextField::Blur() {
    if (focusedField != this) return;
    // Cleared before the signal, so that a listener finds no field focused and a nested Blur
    // returns at once.
    focusedField = nullptr;
    onEndEdit.Emit(value_);
}

void TextField::Type(std::string_view typed) {
    std::u32string letters = utf8::Decode(value_);
    for (const char32_t letter : utf8::Decode(typed)) {
        // A letter that combines with the last one replaces it, so it is accepted even at
        // maxLength, which counts code points and not bytes.
        if (const auto accented = letters.empty() ? std::nullopt : DrawnWith(letters.back(), letter)) {
            letters.back() = *accented;
        } else if (ShownAs(letter) == Shown::Drawn && letters.size() < maxLength) {
            letters += letter;
        }
    }
    SetValue(utf8::Encode(letters));
}

void TextField::Backspace() {
    std::u32string letters = utf8::Decode(value_);
    // A value from elsewhere may end in marks that show nothing: they go with the letter before them.
    while (!letters.empty() && ShownAs(letters.back()) == Shown::Left) letters.pop_back();
    if (!letters.empty()) letters.pop_back();
    SetValue(utf8::Encode(letters));
}

void TextField::OnPointerDown(const PointerEvent&) {
    if (interactable) Focus();
}

void TextField::Show() {
    const bool focused = focusedField == this;
    if (placeholder) placeholder->SetActive(value_.empty() && !focused);
    if (!label) return;
    label->format.tags = false;
    label->text = value_;
    // The caret shows for the first 0.6 of each second, and a space holds its place for the rest.
    if (focused) label->text += std::fmod(game_time::RealNow(), 1) < 0.6 ? '|' : ' ';
}
