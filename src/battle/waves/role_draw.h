#pragma once

#include <span>

class NpcBasic;
struct SceneData;

/// Gives random enemies the special roles that `level` asks for, and `marksmen` of them that of an elite; nobody gets
/// two. Answers false, and stops, when the enemies run out.
bool DrawRoles(std::span<NpcBasic* const> enemies, const SceneData& level, int marksmen);
