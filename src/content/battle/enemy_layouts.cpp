/*
 * Turns the plain data of a level's layout into nodes: waves with their soldiers and path points,
 * and the path that the player follows. Both builders keep the order of the layout, in the
 * numbered names as well as in the lists they fill.
 */
#include "content/battle/enemy_layouts.h"

#include <fmt/format.h>

#include "battle/enemies/npc_basic.h"
#include "battle/waves/path_manager.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_manager.h"
#include "content/battle/enemy_templates.h"
#include "core/levels/level_layout.h"

namespace {

Node& AddPlaced(Node& parent, std::string name, Vec3 position, float heading) {
    Node& node = parent.AddChild(std::move(name), position);
    node.SetLocalAngles({0, heading, 0});
    return node;
}

void AddEnemy(Node& wave, const EnemyLayout& layout, std::string_view place) {
    Node& soldier = AddPlaced(wave, "Enemy", layout.position, layout.heading);
    // Has to come before the path, because it adds the component whose list the loop below fills.
    BuildSoldier(soldier, place);
    for (const EnemyPathPoint& source : layout.path) {
        // A point is a child of the wave, not of the soldier; under him it would move along as he
        // walks towards it.
        auto& point = AddPlaced(wave, "Point", source.position, source.heading).Add<NpcTranfrom>();
        point.movePosData = {.movetype = source.movetype, .eluderange = source.eluderange};
        soldier.Get<NpcBasic>()->movePosList.push_back(point);
    }
}

}  // namespace

void BuildWaves(Node& root, const WaveLayout& layout) {
    root.Add<WaveMnanger>();
    int number = 0;
    for (const EnemyWave& source : layout.waves) {
        // Counted up before use, so the first wave is "Wave1".
        Node& wave = root.AddChild(fmt::format("Wave{}", ++number));
        wave.Add<Wave>();
        for (const EnemyLayout& enemy : source.enemies) AddEnemy(wave, enemy, layout.place);
    }
}

void BuildPlayerPath(Node& root, const PlayerPath& path) {
    auto& manager = root.Add<PathPosMananger>();
    int number = 0;
    for (const PlayerPathPoint& source : path.points) {
        auto& point = AddPlaced(root, std::to_string(++number), source.position, source.heading).Add<PathRedact>();
        point.PlayerRunType = source.PlayerRunType;
        point.ActiveWave = source.ActiveWave;
        manager.AddPath(point);
    }
}
