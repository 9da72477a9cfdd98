/*
 * Turns the figure models into files: each soldier uniform, the shared clips, the gear and the
 * allies become jobs that build a model and write it as binary glTF. Soldiers are held to a
 * triangle limit on the way. The preview sheets are a job of their own, added only when the bakery
 * has been given a place for them.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "bake/figures/allies.h"
#include "bake/figures/gear.h"
#include "bake/figures/previews.h"
#include "bake/figures/soldier.h"
#include "bake/kit/bakery.h"
#include "bake/kit/gltf_writer.h"

namespace bake {
namespace {

/// A wave of these is drawn at once, on the software rasteriser too.
constexpr int kMostSoldierTriangles = 999;

void AddModel(Bakery& bakery, const std::string& name, std::function<Model()> build) {
    bakery.Add(name, [&bakery, name, build] { WriteGlb(build(), bakery.ModelFile("figures/" + name)); });
}

Model SoldierWithinBudget(const Outfit& outfit) {
    Model soldier = SoldierModel(outfit);
    // The check comes before the model reaches WriteGlb: a soldier of 999 triangles passes and one
    // of 1000 throws.
    if (soldier.TriangleCount() > kMostSoldierTriangles) {
        throw std::runtime_error(fmt::format("{} triangles are too many", soldier.TriangleCount()));
    }
    return soldier;
}

void BakeFigures(Bakery& bakery) {
    for (const Uniform& uniform : Uniforms()) {
        // `uniform` is captured by reference, which holds even if the job runs after the loop,
        // because the list it refers to is static.
        AddModel(bakery, fmt::format("soldier_{}", uniform.place), [&] { return SoldierWithinBudget(uniform.outfit); });
    }
    AddModel(bakery, "soldier_clips", SoldierClips);
    AddModel(bakery, "grenade", GrenadeModel);
    AddModel(bakery, "shield", ShieldModel);
    AddModel(bakery, "launcher", LauncherModel);
    AddModel(bakery, "rocket", RocketModel);
    AddModel(bakery, "drone", DroneModel);
    AddModel(bakery, "medic", MedicModel);
    AddModel(bakery, "wounded", WoundedModel);
    AddModel(bakery, "defuser", DefuserModel);
    if (bakery.previews) {
        bakery.Add("previews", [&] { SaveFigurePreviews(*bakery.previews); });
    }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBakery(argc, argv, bake::BakeFigures);
}
