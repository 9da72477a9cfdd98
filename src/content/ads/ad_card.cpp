/*
 * Builds the card that stands in for a video or interstitial: a backdrop over the whole screen, a
 * reel of guns, a tip, a countdown and the buttons. The builders create nodes under one root, and
 * those that the card must drive later are handed to its AdCard component. That component
 * therefore has to exist before the countdown and the buttons are built. Guns and tip are drawn
 * anew for each card.
 */
#include "platform/sdk/ad_card.h"

#include "content/ads/ad_services.h"
#include "content/kit/kit.h"
#include "core/scenes/load_scene.h"
#include "core/tables/data.h"
#include "core/text/shown_names.h"
#include "platform/per_run.h"
#include "platform/random.h"
#include "platform/tween/tween.h"

namespace {

constexpr int kAboveEverything = 1000;
constexpr int kGunsShown = 3;
// Part of each gun's second, not on top of it.
constexpr float kSlideSeconds = 0.25f;
constexpr float kStageHeight = 90;

/// A generator of its own, so that watching an ad changes no draw of the rules.
PerRun<Random> dice;

/// A gun of each of the three best grades, the best last.
std::vector<const GunData*> PickGuns() {
    std::vector<const GunData*> picked;
    // Runs through grades 2, 3 and 4. A grade without guns is left out, so the reel may be shorter
    // than three.
    for (int grade = 2; grade < 2 + kGunsShown; ++grade) {
        std::vector<const GunData*> candidates;
        for (const GunData& gun : Data::SetGunData()) {
            if (gun.Grade == grade) candidates.push_back(&gun);
        }
        if (!candidates.empty()) picked.push_back(candidates[dice->Int(0, static_cast<int>(candidates.size()))]);
    }
    return picked;
}

void AddGunSlide(Node& reel, const GunData& gun) {
    // The child count is read before the slide is added, so the first lands at 0, the second one
    // screen width to the right, the third two.
    Node& slide = reel.AddRect("Gun", {kScreenSize.x * static_cast<float>(reel.ChildCount()), 0}, {});
    Node& picture = kit::Picture(slide, "Picture", {0, 0}, {800, 400}, "guns/" + gun.HeroesName).GetNode();
    picture.SetLocalAngles({0, 0, 8});
    picture.Add<kit::Floating>();
    kit::Ribbon(slide, "Name", {0, -290}, 520, text::GunName(gun.gunType));
    kit::Stars(slide, "Grade", {0, -392}, 68, gun.Grade);
}

/// One gun a second slides across the lit stage, and the last one stays.
void AddReel(Node& root) {
    kit::Rays(root, "Rays", {0, kStageHeight}, 1250, kit::kDiamond);
    kit::Glow(root, "Glow", {0, kStageHeight}, 950, kit::kDiamond);
    Node& reel = root.AddRect("Reel", {0, kStageHeight}, {});
    for (const GunData* gun : PickGuns()) AddGunSlide(reel, *gun);

    const Sequence film(reel);
    // Starts at 1 because slide 0 is in view from the beginning. With one gun or none the film
    // stays empty.
    for (int slide = 1; slide < reel.ChildCount(); ++slide) {
        // 0.75 seconds of rest and 0.25 of sliding make one second.
        film.AppendInterval(1 - kSlideSeconds);
        // The reel moves, not the slides: at minus two screen widths, the slide placed at plus two
        // stands in the middle.
        film.Append(tween::LocalMoveX(reel, -kScreenSize.x * static_cast<float>(slide), kSlideSeconds));
    }
    // Runs in real time, so that the reel still moves while the game's time scale is 0.
    film.SetUnscaled();
}

void AddTip(Node& root) {
    const STR tip = LoadScene::Tip(dice->Int(0, LoadScene::kTipCount));
    Node& plate = kit::Plate(root, "Tip", {0, -540}, {940, 220});
    kit::Icon(plate, "Icon", {-365, 4}, 130, "icons/helmet");
    kit::Paragraph(plate, "Text", {75, 4}, {700, 170}, tip, kit::kBody.Sized(40).Left());
}

void AddCountdown(Node& root, AdCard& card) {
    Node& strip = root.AddRect("Countdown", {0, -790}, {});
    // The bar, the dial, the seconds and the gift all hang on this strip, so switching one node
    // shows or hides them together.
    card.videoOnly = strip;
    card.progress = kit::Bar(strip, "Progress", {0, 0}, {740, 52}, kit::kBlue).fill;
    kit::Picture(strip, "Dial", {-400, 0}, {124, 124}, "kit/round_video");
    card.countdown = kit::Label(strip, "Seconds", {-400, 4}, {100, 90}, "", kit::kTitle.Sized(64));
    kit::Icon(strip, "Prize", {400, 8}, 150, "icons/gift").GetNode().Add<kit::Floating>();
}

}  // namespace

void BuildAdCard(Node& root) {
    Canvas& canvas = Canvas::AddTo(root, kAboveEverything);
    AdCard& card = root.Add<AdCard>();
    Image& backdrop = kit::Stretched(root, "Backdrop", {0, 0}, kScreenSize, "kit/white", kit::kBackdrop);
    // The game under an ad is not seen, and costs nothing to draw.
    canvas.cover = backdrop;
    // The backdrop is itself a button, so a tap on the picture can be told from a tap on the
    // card's own buttons.
    card.picture = backdrop.GetNode().Add<Button>();
    AddReel(root);
    kit::Picture(root, "Logo", {0, 620}, {750, 325}, "logo/trevanok");
    AddTip(root);
    AddCountdown(root, card);

    Node& mark = kit::Plate(root, "Mark", {-430, 870}, {150, 64}, kit::Surface::Light);
    kit::Label(mark, "Text", {0, 2}, {120, 50}, {"AD", "广告"});
    card.closeButton = kit::CloseButton(root, {450, 870}, "AdClose");
    // Shares its place with the countdown strip, at 790 below the middle.
    card.continueButton = kit::TextButton(root, "AdContinue", {0, -790}, STR::OK, kit::Role::Main, kit::kLargeButton);
}
