#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/kit/bakery.h"
#include "bake/places/levels/crowding.h"
#include "core/tables/loading/table_reader.h"
#include "platform/render/model.h"
#include "platform/storage/files.h"

namespace bake {
namespace {

using ClassEnum::MoveType;

constexpr const char* kGaitTable = "tables/enemy_gaits.csv";
/// The model whose clips every soldier plays, and its jump.
constexpr std::string_view kClips = "figures/soldier_clips", kJumpClip = "Jumpxh";

float SpeedOf(const std::vector<AniData>& gaits, MoveType move) {
    const AniData& gait = *std::ranges::find(gaits, move, &AniData::Name);
    return gait.MoveSpeed * gait.Rate;
}

}  // namespace

Gaits Gaits::Read(const std::filesystem::path& sources, const std::filesystem::path& assets) {
    const tables::Source source{.read = [&](const std::string& file) { return ReadFile(sources / file); }};
    tables::TableReader reader{source};
    std::vector<AniData> rows;
    reader.Read(kGaitTable, rows);
    // As the game's start checks them, so that a table the game would refuse is refused here with the same words.
    reader.RequireRowForEach(rows, &AniData::Name, std::array{MoveType::Walk, MoveType::Run, MoveType::Jump});
    for (const AniData& gait : rows) reader.RequirePositive(gait.MoveSpeed, gait.Rate);

    files::SetAssetFolder(assets);
    const Clip* jump = LoadModel(kClips).FindClip(kJumpClip);
    if (!jump) throw std::runtime_error(fmt::format("{} has no clip {}", kClips, kJumpClip));
    return {.walk = SpeedOf(rows, MoveType::Walk),
            .run = SpeedOf(rows, MoveType::Run),
            .jump = SpeedOf(rows, MoveType::Jump),
            .jumpClip = jump->length};
}

}  // namespace bake
