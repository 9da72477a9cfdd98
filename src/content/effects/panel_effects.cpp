/*
 * Composes panel effects from the shared layer builders, in canvas units. Each public function
 * prepares its layers and hands them to Add, which creates a child node of no size at `position`,
 * puts all the emitters on it and turns `start` into the play-when-shown flag. The first layer's
 * emitter is what the caller gets, so the order of a list decides both that and what is drawn on
 * top.
 */
#include "content/effects/panel_effects.h"

#include <vector>

#include "content/effects/layers.h"

namespace effects {
namespace {

ParticleSystem& Add(Node& parent, std::string name, Vec2 position, const std::vector<ParticleSettings>& layers,
                    Start start) {
    return AddInPanel(parent.AddRect(std::move(name), position, {0, 0}), layers, start == Start::WhenShown);
}

/// The layer thrown out evenly in the plane of the screen.
ParticleSettings Flat(ParticleSettings layer) {
    layer.shape = ParticleSettings::Shape::Circle;
    return layer;
}

}  // namespace

ParticleSystem& Confetti(Node& parent, std::string name, Vec2 position, Start start) {
    std::vector<ParticleSettings> layers;
    // A layer has one start colour, so each colour needs its own layer: five of 18 make 90 papers.
    for (const Color color : {kit::kAmber, kit::kRed, kit::kDiamond, kit::kGain, kit::kViolet}) {
        ParticleSettings paper = Falling(Pieces("kit/white", color, 18, 16, 620, 1.2f), 800);
        paper.aspect = 1.9f;
        // Set after Pieces, whose 1.2 seconds still fix the drag at 2.5 and the launch speed: the
        // throw is spent early, and gravity has the rest of the 2 to 3.2 seconds.
        paper.lifetime = {2, 3.2f};
        paper.endSize = 0.9f;
        layers.push_back(paper);
    }
    return Add(parent, std::move(name), position, layers, start);
}

ParticleSystem& Sparkles(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, Start start) {
    // The rate follows width plus height, not area: a box of 620 by 260 gets 880 / 90, nearly 10
    // glints a second.
    const ParticleSettings glints{.sprite = LoadSprite("kit/sparkle"),
                                  .loop = true,
                                  .duration = 1,
                                  .perSecond = (size.x + size.y) / 90,
                                  .shape = ParticleSettings::Shape::Box,
                                  .box = {size, 0},
                                  .lifetime = {0.6f, 1.1f},
                                  .speed = {10, 40},
                                  .size = {26, 64},
                                  .spin = {-40, 40},
                                  .startColor = Lerp(color, kWhite, 0.4f),
                                  .fadeIn = 0.4f};
    return Add(parent, std::move(name), position, {glints}, start);
}

ParticleSystem& CoinBurst(Node& parent, std::string name, Vec2 position, std::string_view sprite, Start start) {
    ParticleSettings coins = Falling(Pieces(sprite, kWhite, 18, 68, 400, 1.1f), 1100);
    coins.endSize = 0.85f;
    return Add(parent, std::move(name), position,
               {Glow(kit::kGold, 420, 0.3f), coins, Pieces("kit/sparkle", kHeat, 10, 50, 340, 0.7f)}, start);
}

ParticleSystem& StarBurst(Node& parent, std::string name, Vec2 position, float size, Color color, Start start) {
    // Reaches below count from the centre: 0.45 of a size of 500 is 225 each way, about 450
    // across.
    const Color pale = Lerp(color, kWhite, 0.6f);
    return Add(
        parent, std::move(name), position,
        {Glow(color, size, 0.35f), Additive(Shockwave(color, size, 0.45f)), Flat(Sparks(pale, 12, size * 0.45f, 0.45f)),
         Flat(Pieces("effects/star", color, 9, size * 0.11f, size * 0.45f, 0.7f)),
         Pieces("kit/sparkle", pale, 8, size * 0.12f, size * 0.4f, 0.8f)},
        start);
}

}  // namespace effects
