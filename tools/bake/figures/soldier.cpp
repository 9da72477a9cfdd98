/*
 * Holds the soldiers' outfits and assembles their models. A soldier is a skeleton with two marker
 * nodes, a rifle and one skinned body. The clips are built on a separate bare skeleton from the
 * same AddSkeleton, so one set of clips serves every outfit.
 */
#include "bake/figures/soldier.h"

#include "bake/figures/gear.h"
#include "bake/figures/soldier_clips.h"

namespace bake {

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. Its order counts: the previews take poses from the first entry and hang the launcher and
// the shield on the first and second. A field left out, such as the skin of "SnowBase", keeps the
// default from Outfit.
const std::vector<Uniform>& Uniforms() {
    constexpr Color kRed = Color::Hex(0xE5352B);
    static const std::vector<Uniform> uniforms{
        {"Desert",
         {.jacket = Color::Hex(0x5C5640),
          .trousers = Color::Hex(0x4B4636),
          .armour = Color::Hex(0x2F2E29),
          .pouches = Color::Hex(0x7D6B48),
          .helmet = Color::Hex(0x45432F),
          .accent = kRed,
          .skin = Color::Hex(0xD29A6E)}},
        {"Harbour",
         {.jacket = Color::Hex(0x3B4450),
          .trousers = Color::Hex(0x333A45),
          .armour = Color::Hex(0x20242B),
          .pouches = Color::Hex(0x616B76),
          .helmet = Color::Hex(0x2B3038),
          .accent = kRed,
          .skin = Color::Hex(0xE6B38C),
          .masked = true}},
        {"SnowBase",
         {.jacket = Color::Hex(0x58626E),
          .trousers = Color::Hex(0x434B56),
          .armour = Color::Hex(0x272C34),
          .pouches = Color::Hex(0xA9B3BD),
          .helmet = Color::Hex(0x39414B),
          .accent = kRed,
          .eyewear = Eyewear::Goggles,
          .masked = true}},
        {"OldTown",
         {.jacket = Color::Hex(0x42543E),
          .trousers = Color::Hex(0x364434),
          .armour = Color::Hex(0x242A24),
          .pouches = Color::Hex(0x6C7550),
          .helmet = Color::Hex(0x33402F),
          .accent = kRed,
          .skin = Color::Hex(0xE2AC86),
          .eyewear = Eyewear::Goggles,
          .lens = Color::Hex(0x8FD8F0)}},
        // Paler than the rest, or the night would swallow it.
        {"Refinery",
         {.jacket = Color::Hex(0x2C3038),
          .trousers = Color::Hex(0x24272E),
          .armour = Color::Hex(0x191B20),
          .pouches = Color::Hex(0x50545C),
          .helmet = Color::Hex(0x23262C),
          .accent = Color::Hex(0xFF4436),
          .skin = Color::Hex(0xE6B38C),
          .eyewear = Eyewear::NightVision,
          .lens = Color::Hex(0x9CFF6B)}},
    };
    return uniforms;
}

Model SoldierModel(const Outfit& outfit) {
    Model model;
    // This has to come before the palm node is added, so that the weapon bone is the first
    // "Bone001" in the model.
    const Skeleton bones = AddSkeleton(model);
    model.AddNodeAt("Cube", bones.head, {{0, kHeadCentreHeight, 0}});
    // This offset is from the hand, unlike the head marker's height above, which is from the
    // ground. With the wrist at 0.88 the palm rests at a height of 0.80, 4 cm nearer the body.
    model.AddNode("Bone001", bones.rightArm.end, {{-0.04f, -0.08f, 0}});
    AddRifle(model, bones.weapon);
    model.AddSkinnedMesh("Soldier", BodyMesh(bones, outfit));
    return model;
}

Model SoldierClips() {
    Model model;
    // The clips are added through the puppet but belong to `model`, which is returned with them.
    Puppet puppet(model, AddSkeleton(model));
    AddGaits(puppet);
    AddFightingClips(puppet);
    AddDeaths(puppet);
    AddCrouchingClips(puppet);
    return model;
}

}  // namespace bake
