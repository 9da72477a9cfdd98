#pragma once

// The names that the gun controller and the animators of the guns agree on.

namespace gun_state {

inline constexpr char kIdle[] = "Daiji";
inline constexpr char kRun[] = "Run";
inline constexpr char kShot[] = "Kaiqiang";
inline constexpr char kReload[] = "Huandan";  ///< On a shotgun: one shell.
inline constexpr char kReloadStart[] = "HuandanStart";
inline constexpr char kReloadEnd[] = "HuandanEnd";
inline constexpr char kPutAway[] = "Fangxiaqiang";
inline constexpr char kRaise[] = "Taiqiqiang";

}  // namespace gun_state

namespace gun_trigger {

inline constexpr char kIdle[] = "Tri_Daiji";
inline constexpr char kRun[] = "Tri_Run";
inline constexpr char kShot[] = "Tri_Kaiqiang";
inline constexpr char kReload[] = "Tri_Huandan";
inline constexpr char kReloadStart[] = "Tri_HuandanStart";
inline constexpr char kReloadEnd[] = "Tri_HuandanEnd";
inline constexpr char kPutAway[] = "Tri_Fangxiaqiang";
inline constexpr char kRaise[] = "Tri_Taiqiqiang";

}  // namespace gun_trigger

/// These guns carry their muzzle on the bone "BSP_rig/BSP_rig_Gun", the others on "Bone001".
constexpr bool IsRiggedGun(int gunId) {
    return gunId >= 13 && gunId <= 18;
}
