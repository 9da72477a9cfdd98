// Bakes every gun of the gun table: the model in hand, the display model and the icon.

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/guns/designs/designs.h"
#include "bake/guns/display.h"
#include "bake/guns/in_hand.h"
#include "bake/guns/previews.h"
#include "bake/guns/tracer.h"
#include "bake/kit/bakery.h"
#include "bake/kit/gltf_writer.h"

namespace bake {
namespace {

// Looks the type up by its exact spelling, case included, and builds the design afresh on each
// call.
GunDesign DesignOf(const std::string& type) {
    // Holds functions, not finished designs, so a lookup builds only the gun asked for. The map
    // itself is made once, on the first call.
    static const std::map<std::string, GunDesign (*)()> designs{
        {"AR_15", DesignAr15}, {"AUG", DesignAug},     {"FNF2000", DesignFnf2000}, {"AK47", DesignAk47},
        {"M9", DesignM9},      {"SCAR", DesignScar},   {"M10", DesignM10},         {"MG34", DesignMg34},
        {"XM8", DesignXm8},    {"G36", DesignG36},     {"G362", DesignG362},       {"Kar98K", DesignKar98k},
        {"XDM", DesignXdm},    {"M4A1", DesignM4a1},   {"UMP9", DesignUmp9},       {"AWM", DesignAwm},
        {"M249", DesignM249},  {"M1216", DesignM1216}, {"M870", DesignM870},       {"M3S90", DesignM3s90}};
    // Tested first so that an unknown type fails with this message, not with the bare
    // `std::out_of_range` of `at`.
    if (!designs.contains(type)) throw std::runtime_error("There is no design for this gun.");
    return designs.at(type)();
}

/// What is kept of a gun for the contact sheets.
struct Likeness {
    Picture icon;
    Picture inHand;
};

// Makes both models and the icon before it writes anything, so a gun that `InHandModel` rejects
// leaves no file from this call. The type names the files, so two rows of one type would write to
// the same paths.
Likeness BakeGun(const Bakery& bakery, const GunRow& row) {
    const GunDesign design = DesignOf(row.type);
    const Model inHand = InHandModel(design, row);
    const Model display = DisplayModel(design);
    const Picture icon = Icon(display);
    WriteGlb(inHand, bakery.ModelFile("guns/" + row.type));
    WriteGlb(display, bakery.ModelFile("display/" + row.type));
    icon.SavePng(bakery.PictureFile("guns/" + row.type));
    // The empty likeness is never drawn: `BakeGuns` returns before the sheets under the same
    // condition.
    if (!bakery.previews) return {};
    fmt::print("{}: {} triangles in hand, {} on display\n", row.type, inHand.TriangleCount(), display.TriangleCount());
    ClipSheet(inHand).SavePng(*bakery.previews / fmt::format("clips_{}.png", row.type));
    return {icon, InHandPreview(inHand)};
}

// `picture` chooses which member of each likeness goes on the sheet; the order stays that of the
// gun table.
void SaveSheet(const std::vector<Likeness>& guns, Picture Likeness::*picture, const std::filesystem::path& file) {
    constexpr int kColumns = 5;
    std::vector<Picture> pictures;
    for (const Likeness& gun : guns) pictures.push_back(gun.*picture);
    ContactSheet(pictures, kColumns).SavePng(file);
}

void BakeGuns(Bakery& bakery) {
    const std::vector<GunRow> rows = ReadGunTable(bakery.sources / "tables/guns.csv");
    // Full size from the start, so each job fills its own element by index and the sheets keep the
    // table's order whichever job ends first.
    std::vector<Likeness> guns(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        bakery.Add(rows[i].type, [&, i] { guns[i] = BakeGun(bakery, rows[i]); });
    bakery.Add("tracer", [&] { WriteGlb(TracerModel(), bakery.ModelFile("guns/tracer")); });
    // The jobs refer to `rows` and `guns`, so they must be over before the sheets read `guns` and
    // before these locals go.
    bakery.Finish();
    if (!bakery.previews) return;
    SaveSheet(guns, &Likeness::icon, *bakery.previews / "gun_icons.png");
    SaveSheet(guns, &Likeness::inHand, *bakery.previews / "guns_in_hand.png");
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::RunBakery(argc, argv, bake::BakeGuns);
}
