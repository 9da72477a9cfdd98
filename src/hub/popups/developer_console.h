#pragma once

#include "platform/ui/controls.h"

class UiMainPanel;

/// The developers' cheats: Gold_500, Dia_50, Invi, Wave_12 and Gun_4, typed into a field that slides in from the left.
class UIGoldfinger : public Component {
public:
    static constexpr float kHiddenX = -900;

    /// Slides the field in or out.
    void Move();
    /// Runs every command whose keyword is in the field.
    void OK();

    Ref<TextField> InputField;
    Ref<Button> _GetButton, _Movenutton;
    Ref<UiMainPanel> hub;  ///< Shown again after a change of level or gun.

private:
    void OnCreate() override;
};
