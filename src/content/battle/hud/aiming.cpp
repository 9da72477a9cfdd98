#include "battle/hud/hud.h"
#include "battle/hud/world_marks.h"
#include "content/battle/hud/parts.h"
#include "content/kit/kit.h"

namespace {

constexpr Color kScopeBody = Color::Hex(0x05080C);

Image& Overlay(Node& root, std::string name, std::string_view sprite, Color tint = kWhite) {
    return kit::Stretched(root, std::move(name), {0, 0}, kScreenSize, sprite, tint.WithAlpha(0));
}

/// A lens as wide as the screen, made of one quarter turned four times, and the scope's body above and below it.
Node& Scope(Node& root) {
    Node& scope = root.AddRect("Scope", {0, 0}, kScreenSize);
    const float radius = UICon::kLensRadius;
    for (int quarter = 0; quarter < 4; ++quarter) {
        Node& lens = kit::Stretched(scope, "Lens", {0, 0}, Vec2(radius), "hud/scope_quarter").GetNode();
        lens.SetPivot({0, 0});
        lens.SetLocalAngles({0, 0, 90.0f * quarter});
    }
    const Vec2 body{kScreenSize.x, kScreenCentre.y - radius + 4};
    for (const float side : {-1.0f, 1.0f})
        kit::Stretched(scope, "Body", {0, side * (kScreenCentre.y - body.y / 2)}, body, "kit/white", kScopeBody);
    scope.SetActive(false);
    return scope;
}

void AddEnemyBar(Node& root, UICon& hud) {
    const kit::BarParts bar = kit::Bar(root, "EnemyBar", {0, 0}, {240, 42}, kit::kQuietText);
    hud.GrayHpSlider = bar.fill;
    hud.HpSlider = kit::AddLeadingFill(bar, kit::kRed);
    hud.HpCanvasGroup = bar.node.Add<CanvasGroup>();
    hud.HpCanvasGroup->alpha = 0;
}

/// It stands on its point, so that it clears the enemy's head and bar.
CdTime& CountdownRing(Node& root, std::string name, float seconds, Color color) {
    constexpr float kSize = 128;
    constexpr float kLift = 0.6f;
    Image& marker = kit::Icon(root, std::move(name), {0, 0}, kSize, "hud/elite_aiming");
    Node& node = marker.GetNode();
    node.SetPivot({0.5f, 0.5f - kLift});
    const Vec2 middle{0, kSize * kLift};

    CdTime& ring = node.Add<CdTime>();
    ring.cd = seconds;
    ring.spnieImage = marker;
    ring.cdImage = kit::Picture(node, "Image", middle, Vec2(98), "kit/ring", color);
    ring.cdImage->fill = Image::Fill::Clockwise;
    ring.cdText = kit::Label(node, "Text", middle, {80, 50}, "");
    return ring;
}

void BuildFloatingNumber(Node& root) {
    TextMove& number = root.Add<TextMove>();
    number.goldSize = 42;
    // Even at the smallest size a number grows to, 0.8 of this, its letters are 28 tall.
    number.damageSize = 35;
    number.headShotSize = 50;
    // Small and above to the right of its point, starting a little way off it and growing outwards, each with its own
    // thick edge, so that a burst reads as a spray of numbers beside the enemy rather than a heap on him.
    Text& text = kit::Label(root, "Text", {56, 44}, {200, 64}, "", kit::kHeading.Sized(number.damageSize).Left());
    text.GetNode().SetPivot({0, 0.5f});
    text.format.minSize = 0;
    text.outlineWidth = 0.16f;
    text.shadowDrop = 0.06f;
    number.text = text;
    number._Gold = kit::Icon(root, "Gold", {-4, 44}, 56, "icons/gold").GetNode().Add<CanvasGroup>();
}

Image& Marker(Node& root, std::string name, float size, std::string_view sprite) {
    Image& marker = kit::Icon(root, std::move(name), {0, 0}, size, sprite);
    marker.GetNode().SetLocalScale(0);
    return marker;
}

Node& Hint(Node& guide, std::string name, Vec2 position, float width, kit::Words action, kit::Words means) {
    Node& plate = kit::Plate(guide, std::move(name), position, {width, 124});
    kit::Label(plate, "Action", {0, 22}, {width - 30, 54}, std::move(action), kit::kHeading.Tinted(kit::kAmber));
    kit::Label(plate, "Means", {0, -26}, {width - 30, 40}, std::move(means), kit::kCaption.Sized(28));
    return plate;
}

Node& DragHint(Node& parent, std::string name, Vec2 position, float width, kit::Words action, kit::Words means) {
    Node& hint = Hint(parent, std::move(name), position, width, std::move(action), std::move(means));
    kit::Icon(hint, "Left", {-120, 130}, 64, "kit/arrow_left");
    kit::Icon(hint, "Right", {120, 130}, 64, "kit/arrow_right");
    kit::Icon(hint, "Hand", {0, 130}, 120, "icons/hand").GetNode().Add<kit::Floating>();
    return hint;
}

Node& Guide(Node& area, const Node& shootRect, Vec2 shootMark) {
    Node& guide = area.AddChild("HardGuide");
    Node& zone = kit::Fade(guide, "Zone", {0, 0}, {1100, 420}, kit::kBackdrop.WithAlpha(0.6f)).GetNode();
    zone.SetPivot({0.5f, 0});
    zone.SetLocalPose(shootRect.LocalPosition(), shootRect.LocalRotation(), Vec3(1));
    kit::Stretched(zone, "Edge", {0, 0}, {1100, 7}, "kit/white", kit::kAmber);

    Hint(guide, "Shoot", shootMark + Vec2(80, 240), 450, {"Hold to fire", "按住开火"},
         {"or Space, or right mouse button", "或按空格键、鼠标右键"});
    Node& pointer = kit::Icon(guide, "Pointer", shootMark + Vec2(0, 145), 72, "kit/arrow_right").GetNode();
    pointer.SetLocalAngles({0, 0, -90});
    pointer.Add<kit::Floating>();

    DragHint(guide, "Aim", {270, -400}, 450, {"Drag to aim", "拖动瞄准"},
             {"anywhere else on the screen", "屏幕其余位置均可"});
    return guide;
}

}  // namespace

void AddOverlays(Node& root, UICon& hud) {
    hud._HpzTip_image = Overlay(root, "LowHealth", "hud/vignette");
    hud.playerHitImage = Overlay(root, "Hit", "hud/warning_edge", kWhite.Shaded(0.8f));
    hud.playerHitImage->borderScale = 3;
    hud.hitSpnie = Overlay(root, "Warning", "hud/warning_edge");
    hud.hitSpnie->borderScale = 5;
    hud.shanguang = Overlay(root, "Flash", "kit/white");
}

void AddDeathFade(Node& root, UICon& hud) {
    hud.deadImage = Overlay(root, "Death", "kit/white", Color::Hex(0x1C0507));
}

void AddAimingMarks(Node& root, UICon& hud) {
    // The rings come first, so that they have followed their elites by the time a number looks where they are.
    hud.SpinCdTime = CountdownRing(root, "MarksmanRing", 3, kit::kRed);
    hud.HuoJianTime = CountdownRing(root, "RocketRing", 5, kit::kOrange);
    hud.hpshowPre = Template("FloatingNumber", BuildFloatingNumber);
    hud.floatingTexts = root.AddChild("FloatingNumbers");
    AddEnemyBar(root, hud);
    hud.pointToIamge = kit::Picture(root, "Arrow", {0, 0}, Vec2(104), "hud/arrow", kClear);
    // Over what marks the world, which is seen only through the lens; under the crosshair and the readouts.
    hud.image_Sniper = Scope(root);

    hud.sightBeadImage = kit::Icon(root, "Crosshair", {0, 0}, 84, "hud/crosshair");
    hud._SightHitNpc_image = Marker(root, "HitMark", 120, "hud/hit_mark");
    hud._SightKillNpc_image = Marker(root, "KillMark", 180, "hud/kill_mark");
}

void AddShootArea(Node& root, UICon& hud) {
    // The bottom left corner shoots, cut off along a diagonal. All the rest turns, wherever a mouse is pressed.
    Node& shootRect = root.AddRect("ShootRect", {-180, -600}, {1020, 1020});
    shootRect.SetLocalAngles({0, 0, 135});
    hud.ShootRect = shootRect;

    constexpr Vec2 kShootMark{-380, -640};
    Node& area = root.AddChild("HardShootArea");
    hud.HardGuide = Guide(area, shootRect, kShootMark);
    hud.hardGuideGroup_ = hud.HardGuide->Add<CanvasGroup>();
    hud.shootMark = kit::Icon(area, "Fire", kShootMark, 220, "hud/fire").GetNode();
    hud.HardShootArea = area;
    area.SetActive(false);

    hud._shoot_guide = DragHint(root, "ShootGuide", {0, -640}, 720, {"Hold and drag to aim", "按住并拖动瞄准"},
                                {"Your gun fires by itself when it is on an enemy", "对准敌人就会自动开火"});
    hud.shootGuideGroup_ = hud._shoot_guide->Add<CanvasGroup>();
    hud._shoot_guide->SetActive(false);
}
