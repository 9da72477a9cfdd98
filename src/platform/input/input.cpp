/*
 * Turns queued window events into touches, pointer events for the UI and keystrokes for the
 * focused text field. Events wait in one queue until `BeginFrame` handles them in order. Each
 * accepted touch is noted in two views, one advanced per frame and one per physics step, and
 * `Touches` picks between them by whether a physics step is running. Everything lives in one
 * shared state without locks.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <vector>

#include "platform/time/game_time.h"
#include "platform/ui/controls.h"

namespace input {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSecondFinger = -1;

/// The touches as one reader sees them. It keeps each press and each release until the reader has had it.
class TouchView {
public:
    // Changes only what waits in the entries. The reader's list stays as it is until `Advance`.
    void Note(Kind kind, int id, Vec2 position) {
        if (kind == Kind::Down) {
            entries_.push_back({.touch = {id, position}, .latest = position});
            return;
        }
        for (Entry& entry : entries_) {
            // A finger that lifted and came down again can have two entries. Only the one still
            // down takes the event.
            if (entry.touch.id != id || entry.lift) continue;
            entry.latest = position;
            if (kind != Kind::Move) entry.lift = kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        }
    }

    void Advance() {
        // These were shown as lifted in the step before, so the reader has had them.
        std::erase_if(entries_, [](const Entry& entry) { return entry.touch.Lifted(); });
        touches_.clear();
        for (Entry& entry : entries_) {
            // A finger that came down again waits until its earlier touch has been seen to lift.
            if (std::ranges::find(touches_, entry.touch.id, &Touch::id) != touches_.end()) continue;
            // An entry is first shown as `Began` at the place of the press, even if the finger has
            // since moved or lifted. A press and release within one frame thus gives `Began` now,
            // `Ended` in the next step, and is gone in the one after.
            if (std::exchange(entry.seen, true)) {
                const bool moved = std::exchange(entry.touch.position, entry.latest) != entry.latest;
                entry.touch.phase = entry.lift.value_or(moved ? TouchPhase::Moved : TouchPhase::Stationary);
            }
            touches_.push_back(entry.touch);
        }
    }

    void ForgetUnseenTaps() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.seen && entry.lift; });
    }

    std::span<const Touch> Touches() const { return touches_; }

private:
    struct Entry {
        Touch touch;
        Vec2 latest;
        bool seen = false;
        std::optional<TouchPhase> lift;
    };

    std::vector<Entry> entries_;
    std::vector<Touch> touches_;
};

struct State {
    std::vector<InputEvent> queue;
    TouchView frameView, physicsView;
    // The ids that are down by the events handled so far, which may be ahead of what either view
    // shows.
    std::vector<int> held;
    Vec2 pointerPosition = kScreenCentre;
    std::optional<Vec2> secondFingerPosition;
    bool cursorVisible = true;
} state;

/// False for an event that makes no sense now, such as a second press of a finger that is down.
bool NoteTouch(Kind kind, int id, Vec2 position) {
    const bool held = std::ranges::find(state.held, id) != state.held.end();
    // Refuses a press of a held finger and a release of one that is not held. A move always
    // passes: a mouse with no button down still moves the pointer, and the views find no entry for
    // it.
    if (kind != Kind::Move && held == (kind == Kind::Down)) return false;
    if (kind == Kind::Down) state.held.push_back(id);
    if (kind == Kind::Up || kind == Kind::Cancel) std::erase(state.held, id);
    state.frameView.Note(kind, id, position);
    state.physicsView.Note(kind, id, position);
    return true;
}

void Handle(const InputEvent& event) {
    TextField* field = TextField::Focused();
    switch (event.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Cancel:
        if (!NoteTouch(event.kind, event.pointer, event.position)) break;
        if (event.kind != Kind::Cancel) state.pointerPosition = event.position;
        pointers::Dispatch(event);
        break;
    case Kind::SecondFingerDown:
        if (state.secondFingerPosition) NoteTouch(Kind::Down, kSecondFinger, *state.secondFingerPosition);
        break;
    // The place may have been taken away since the press, but the release must still get through,
    // or the finger would stay held.
    case Kind::SecondFingerUp: NoteTouch(Kind::Up, kSecondFinger, state.secondFingerPosition.value_or(Vec2(0))); break;
    case Kind::Wheel: pointers::Dispatch(event); break;
    case Kind::Text:
        if (field) field->Type(event.text);
        break;
    case Kind::Backspace:
        if (field) field->Backspace();
        break;
    case Kind::Enter:
        if (field) field->Blur();
        break;
    }
}

}  // namespace

std::span<const Touch> Touches() {
    return (game_time::InPhysicsStep() ? state.physicsView : state.frameView).Touches();
}

Vec2 PointerPosition() {
    return state.pointerPosition;
}

void SetSecondFingerPosition(std::optional<Vec2> screenPoint) {
    state.secondFingerPosition = screenPoint;
}

bool CursorVisible() {
    return state.cursorVisible;
}

void SetCursorVisible(bool visible) {
    state.cursorVisible = visible;
}

void Push(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void BeginFrame() {
    pointers::BeginFrame();
    for (const InputEvent& event : state.queue) Handle(event);
    state.queue.clear();
    // Comes after the events, so that a press is seen in the frame that handles it.
    state.frameView.Advance();
    // Otherwise a tap made while time stands still would wait in the physics view and show up in
    // the first step afterwards.
    if (game_time::Delta() == 0) state.physicsView.ForgetUnseenTaps();
}

void BeginPhysicsStep() {
    state.physicsView.Advance();
}

void CancelAll() {
    state.queue.clear();
    // `Push` only queues, so `held` does not change under this loop. The touches end when the next
    // `BeginFrame` handles these events.
    for (const int id : state.held) {
        Push({id == kSecondFinger ? Kind::SecondFingerUp : Kind::Cancel, id, state.pointerPosition});
    }
}

void Reset() {
    state = {};
    pointers::Reset();
}

}  // namespace input
