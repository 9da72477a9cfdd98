#pragma once

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

class BoxObj;

/// Shows the box that a won level has brought and drops it into a free slot. With none free, it offers to open the box
/// at once for a video. A box that has a slot is in it, and in the save, from the moment it is shown: the slot only
/// looks empty until the box has landed there.
class BoxShow : public UiBasic {
public:
    void WaitInfo() override;
    void RemoveEeve() override;

    /// Shows the dialog of the full slots, with a box of kind `id`.
    void OpenBoxInfo(int id);
    /// The reward of the dialog's video.
    void OpenBox();

    Ref<Image> box, light;
    Ref<Node> openboxPanel;
    Ref<Image> m_box;  ///< The box in the dialog.
    Ref<Button> No, Yes;

private:
    void OnEnable() override;
    /// However the box's way in ends, its slot shows it from then on.
    void OnDisable() override;
    void OnFirstFrame() override;

    void TakeSlot();
    void Deliver();
    void DropInto(BoxObj& slot);

    int ThisId = 0;     ///< The kind drawn this time.
    Ref<BoxObj> slot_;  ///< Where it goes; empty while the slots are full.
    Tween spin_;
};
