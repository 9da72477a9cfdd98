/*
 * Builds the prize wheel screen and animates the pointer and lamps around the disc.
 * `WheelFittings` only reads the disc's angle and never turns it: whatever rotates `panel.Pan`
 * thereby drives the clicks, the knocks and the lamps. Slot count and slot angle come from the
 * `wheel` constants, so the layout and the animation agree on where a slot lies. One index serves
 * as slot number, row of the prize table and place in `amounts`.
 */
#include <cmath>

#include "content/effects/panel_effects.h"
#include "content/kit/kit.h"
#include "content/rewards/daily.h"
#include "core/audio/audio_manager.h"
#include "core/tables/data.h"
#include "platform/time/game_time.h"
#include "rewards/wheel/wheel_panel.h"

namespace {

constexpr Vec2 kAxle{0, 130};
constexpr float kDiameter = 920;
// Inside the disc's edge, which is at 460.
constexpr float kLampRadius = 424;
constexpr int kLampCount = 18;

/// The pointer and the lamps. Each peg that passes knocks the pointer aside with a click and moves the lamps on.
class WheelFittings : public Component {
public:
    // `OnAnimate` uses both without a check, so they have to be set before it first runs;
    // `AddWheel` does so while building.
    Ref<Node> disc, pointer;
    std::vector<Ref<Image>> lamps;

private:
    static constexpr float kKnockDegrees = 24;
    // The share of the lean kept at each step: 24 degrees become 18.7, then 14.6, and about 2
    // after ten steps.
    static constexpr float kSpringBack = 0.78f;
    static constexpr float kClickVolume = 0.6f;
    // Pace of the lamps while the disc rests; a knock moves them on at once.
    static constexpr int kIdleFramesPerStep = 24;
    static constexpr int kLampsPerLit = 3;

    void OnAnimate() override {
        // Rounds to the nearest slot, so the number changes halfway between two slot centres. With
        // slots of 45 degrees, 112 gives 2 and 113 gives 3. The remainder brings a full turn back
        // to slot 0.
        const int slot = static_cast<int>(std::lround(disc->LocalAngles().z / wheel::kSlotDegrees)) % wheel::kSlotCount;
        // Stores the new slot and compares the old one in one go. However many slots passed since
        // the last step, they make a single knock and a single click.
        const bool knocked = std::exchange(slot_, slot) != slot;
        if (knocked) AudioMananger::GetAudioMananger().SoundPlay(DBMusic::Clik, kClickVolume);
        lean_ = knocked ? kKnockDegrees : lean_ * kSpringBack;
        pointer->SetLocalAngles({0, 0, lean_});

        if (knocked || game_time::Frame() % kIdleFramesPerStep == 0) lit_ = (lit_ + 1) % kLampsPerLit;
        // Lights every third lamp: with `lit_` at 1 these are lamps 1, 4, 7 and so on. The pattern
        // closes without a seam because 18 lamps divide evenly by 3.
        for (int lamp = 0; lamp < std::ssize(lamps); ++lamp) lamps[lamp]->SetEnabled(lamp % kLampsPerLit == lit_);
    }

    // A disc that starts at angle zero is already in this slot, so opening the panel makes no
    // click.
    int slot_ = 0;
    int lit_ = 0;
    float lean_ = 0;
};

/// The larger the prize, the larger the heap.
std::string_view PictureOf(const PrizeData& prize) {
    // Any type but "Gold" is drawn as diamonds. The limits belong to the larger picture: 50
    // diamonds are a pile, 500 gold a pile and 1000 gold a sack.
    if (prize.Type != "Gold") return prize.Num < 50 ? "icons/diamond" : "icons/diamond_pile";
    if (prize.Num < 500) return "icons/gold";
    return prize.Num < 1000 ? "icons/gold_pile" : "icons/gold_sack";
}

void AddSlot(UIPrizePanel& panel, int index) {
    constexpr Vec2 kPicture{0, 286};
    constexpr float kAmountY = 172;
    const PrizeData& prize = Data::PrizeData().at(index);

    Node& slot = panel.Pan->AddChild("Slot" + std::to_string(index));
    // The slot's node sits on the axle and is turned there, so the same offset straight up puts
    // each slot's picture at its own place around the disc.
    slot.SetLocalAngles({0, 0, static_cast<float>(index) * wheel::kSlotDegrees});
    Node& picture = kit::Icon(slot, "Prize", kPicture, 156, PictureOf(prize)).GetNode();
    panel.amounts[index] = kit::Label(slot, "Money", {0, kAmountY}, {170, 64}, "", kit::kTitle.Sized(52));
    if (index != wheel::kGiftSlot) return;

    // The gift slot has two pictures in one place, the plain prize and the gun effect. The panel
    // gets both, so that it can show one and hide the other.
    panel._itenobj = picture;
    Node& gift = slot.AddChild("GunEffect");
    kit::Rays(gift, "Rays", kPicture, 230, kWhite);
    kit::Icon(gift, "Icon", kPicture, 170, "effect_shop/" + std::to_string(wheel::kGiftEffect));
    // The effect hides what the amount is counted in, so a small currency icon stands to the left
    // of the number.
    kit::Icon(gift, "Currency", {-58, kAmountY}, 46, PictureOf(prize));
    panel._gunfire_obj = gift;
}

void AddWheel(Node& root, UIPrizePanel& panel) {
    Node& frame = root.AddChild("Wheel", {kAxle, 0});
    panel.Pan = kit::Picture(frame, "Pan", {0, 0}, Vec2(kDiameter), "wheel/disc").GetNode();
    // Slots are children of the disc and turn with it. The lamps, the cap and the pointer below
    // belong to the frame and stay still.
    for (int slot = 0; slot < wheel::kSlotCount; ++slot) AddSlot(panel, slot);

    auto& fittings = frame.Add<WheelFittings>();
    fittings.disc = panel.Pan;
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        // Lamps are 20 degrees apart, and the half step puts the first at 10, so two of them flank
        // the pointer at the top.
        const float angle = glm::radians((static_cast<float>(lamp) + 0.5f) * 360 / kLampCount);
        // Sine for x and cosine for y count the angle clockwise from the top: lamp 0 lands at
        // about (74, 418).
        const Vec2 position = Vec2(std::sin(angle), std::cos(angle)) * kLampRadius;
        Node& socket = kit::Icon(frame, "Lamp", position, 40, "wheel/lamp").GetNode();
        // Has to be stored in order around the ring, as the running pattern goes by index.
        fittings.lamps.push_back(kit::Icon(socket, "Lit", {0, 0}, 96, "wheel/lamp_lit"));
    }
    kit::Icon(frame, "Cap", {0, 0}, 190, "wheel/cap");
    // The pivot of the knock. The needle hangs 26 below it, so it swings about a point above its
    // own centre.
    fittings.pointer = frame.AddChild("Pointer", {0, 462, 0});
    kit::Picture(*fittings.pointer, "Needle", {0, -26}, {104, 156}, "wheel/pointer");
    panel.celebration = effects::Confetti(frame, "Confetti", {0, 300});
}

void AddSpinCount(Node& root, UIPrizePanel& panel) {
    // Both lines have the same build; the callers fetch their texts by the names "Caption" and
    // "Value", which must match.
    const auto addLine = [&root](std::string name, float y, std::string_view icon) -> Node& {
        Node& line = kit::Plate(root, std::move(name), {0, y}, {560, 76}, kit::Surface::Pill);
        kit::Icon(line, "Icon", {-240, 0}, 84, icon);
        kit::Label(line, "Caption", {-45, 0}, {270, 60}, "", kit::kBody.Left());
        kit::Label(line, "Value", {170, 0}, {150, 60}, "", kit::kHeading.Tinted(kit::kGold).Right());
        return line;
    };
    Node& spins = addLine("Spins", -410, "icons/wheel");
    panel._Countdes = spins.At<Text>("Caption");
    panel._firzecount_text = spins.At<Text>("Value");

    Node& clock = addLine("Refill", -700, "icons/clock");
    panel.clock = clock;
    panel._timeDes = clock.At<Text>("Caption");
    panel._firzeTime_text = clock.At<Text>("Value");
}

void AddButtons(Node& root, UIPrizePanel& panel) {
    // All three buttons share this place, so only one of them should be active at a time.
    constexpr Vec2 kPosition{0, -556};
    const auto free = kit::TextButton(root, "FreeSpin", kPosition, STR::FREE, kit::Role::Main, kit::kLargeButton);
    kit::Pulse(free.node);
    panel._free_button = free;
    panel.freeFace = free;

    const auto video = kit::VideoButton(root, "VideoSpin", kPosition, {"SPIN", "转一次"}, kit::kLargeButton);
    panel.btn_AdVideo = video;
    panel.videoFace = video;

    // Spins are not on sale.
    const auto bought = kit::TextButton(root, "BoughtSpin", kPosition, STR::BUY, kit::Role::Confirm);
    bought.node.SetActive(false);
    panel.btn_Money = bought;
    panel.text_Money = bought.label;
}

}  // namespace

void BuildWheelPanel(Node& root) {
    auto& panel = root.Add<UIPrizePanel>();
    kit::Dimmer(root, 0.9f);
    kit::Ribbon(root, "Title", {0, 730}, 620, {"PRIZE WHEEL", "幸运转盘"});
    panel.btn_Close = kit::CloseButton(root, {440, 730});
    AddSpinCount(root, panel);
    AddButtons(root, panel);
    // Added last, so the wheel and its confetti lie over the title, the lines and the buttons.
    AddWheel(root, panel);
}
