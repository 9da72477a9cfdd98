/*
 * Checks levels against the scene table and picks their layouts; level 12 needs rows 12 and 22 to
 * count.
 */
#include "core/rules/sections.h"

#include "core/tables/data.h"

namespace sections {

bool IsLevel(int level) {
    return level >= 1 && Data::GetSceneData(level) && Data::GetSceneData(LastLevelOf(SectionOf(level)));
}

int LayoutOf(int level) {
    const SceneData* row = level > kLayoutCount ? Data::GetSceneData(level) : nullptr;
    return row ? row->WaveID : level;
}

}  // namespace sections
