#pragma once

#include "bake/guns/gun_design.h"

// One function for each gun. Each has its own outline and its own colours, since the player sees mostly the top and
// the left of its front half.

namespace bake {

GunDesign DesignM9();
GunDesign DesignXdm();
GunDesign DesignM10();
GunDesign DesignUmp9();

GunDesign DesignAr15();
GunDesign DesignAk47();
GunDesign DesignScar();
GunDesign DesignM4a1();
GunDesign DesignG36();
GunDesign DesignG362();

GunDesign DesignAug();
GunDesign DesignFnf2000();
GunDesign DesignXm8();

GunDesign DesignMg34();
GunDesign DesignM249();

GunDesign DesignKar98k();
GunDesign DesignAwm();

GunDesign DesignM1216();
GunDesign DesignM870();
GunDesign DesignM3s90();

}  // namespace bake
