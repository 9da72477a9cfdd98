/*
 * Each frame hides the system's cursor and moves a ten by ten picture to the pointer, its top left
 * corner on the spot; disabling brings the cursor back.
 */
#include "battle/weapons/mouse_cursor.h"

#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace {

constexpr Vec2 kCursorSize{10, 10};
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void ChangeMouseCursor::OnCreate() {
    GetNode().SetSize(kCursorSize);
    GetNode().SetPivot(kTopLeft);
    GetNode().Add<Image>(mouseTexture);
}

void ChangeMouseCursor::OnFrame() {
    input::SetCursorVisible(false);
    GetNode().SetPosition(Canvas::ScreenToWorld(input::PointerPosition()));
}

void ChangeMouseCursor::OnDisable() {
    input::SetCursorVisible(true);
}
