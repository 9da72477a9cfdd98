#pragma once

#include "hub/tutorial/novice_guide_panel.h"

/// The hub's side of the tutorial: which step belongs to which level.
namespace tutorial {

// The values of `PlayerInfo::wave` at which something is taught.
inline constexpr int kStartLevel = 1;
inline constexpr int kGunLevel = 2;
inline constexpr int kBoxLevel = 3;
inline constexpr int kWalkThroughLevel = 4;

// Rows of the tutorial's table.
inline constexpr int kStartStep = 1;
inline constexpr int kChooseGunStep = NoviceGuidePanel::kChooseGunStep;
inline constexpr int kOpenBoxStep = NoviceGuidePanel::kOpenBoxStep;
inline constexpr int kWalkThroughStep = 6;

/// The step that the overlay was last asked for in this visit, or 0.
inline int CurrentStep() {
    return NoviceGuidePanel::_instance->_novId;
}

inline void OpenStep(int step) {
    NoviceGuidePanel::_instance->OpenNov(step);
}

}  // namespace tutorial
