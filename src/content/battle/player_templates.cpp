#include "content/battle/player_templates.h"

#include "battle/player/escorted_figure.h"
#include "battle/player/gun_controller.h"
#include "battle/player/player_body.h"
#include "battle/weapons/bullet.h"
#include "content/effects/battle_effects.h"
#include "core/levels/level_layout.h"
#include "core/resources/resource.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {

/// Low enough for the enemies' shots to leave the view at its foot instead of filling it.
constexpr Vec3 kChest{0, 1.3f, 0};
constexpr Vec3 kEye{0, kEyeHeight, 0};
constexpr float kStreakLength = 2.5f;
/// Straight across, the stretcher would be wider than the view.
constexpr Vec3 kStretcherAngles{0, 35, 0};

void BuildPlayer(Node& root) {
    // The gun comes first: the body gives it a pose as soon as it is created.
    PlayerCon& gun = root.Add<PlayerCon>();
    root.Add<PlayerMove>();

    gun.ShotTran = root.AddChild("Chest", kChest);
    gun.camera = root.AddChild("Camera", kEye).Add<Camera>();
    gun.camera->fieldOfView = PlayerCon::kFieldOfView;
    gun.RotateTrans = root.AddChild("Rotate", kEye);
    gun.RotateTrans->AddChild("GunPosition");
    // The gun and the hands stand in front of whatever the walk brings close.
    gun.camera->held = gun.RotateTrans;
}

Bullet& AddProjectile(Node& root, std::string_view model) {
    AttachModel(root, model);
    Bullet& bullet = root.Add<Bullet>();
    bullet.Renderer = root.GetInChildren<MeshRenderer>();
    return bullet;
}

void BuildBullet(Node& root) {
    Bullet& bullet = AddProjectile(root, "guns/tracer");
    bullet.streakLength = kStreakLength;
    bullet.HitPar = effects::AddBulletImpact(root.AddChild("Impact"));
}

void BuildRocket(Node& root) {
    Bullet& rocket = AddProjectile(root, "figures/rocket");
    rocket.MovePar = effects::AddRocketTrail(root.AddChild("Trail"));
    // A little short of its target, or the player would be inside the fireball and see none of it.
    rocket.HitPar = effects::AddExplosion(root.AddChild("Blast", -kForward));
}

void AddGroundShadow(Node& figure) {
    Node& shadow = figure.AddChild("Shadow", {0, 0.03f, 0});
    shadow.SetLocalAngles({90, 0, 0});
    auto& blot = shadow.Add<SpriteRenderer>();
    blot.sprite = LoadSprite("world/shadow");
    blot.size = {2.6f, 1.6f};
}

Animator& AddFigure(Node& root, const std::string& name, const std::string& clip) {
    Node& figure = root.AddChild(name, -kUp * PlayerAuxiliary::kHeight);
    figure.SetActive(false);
    const Model& model = AttachModel(figure, "figures/" + name);
    Animator& animator = figure.Add<Animator>();
    animator.AddState(clip, *model.FindClip(clip));
    animator.AddTransition({.to = clip, .trigger = clip, .restarts = false});
    return animator;
}

}  // namespace

void FillPlayerResources(Resource& resource) {
    resource.playerpefab = {"Player", BuildPlayer};
    resource.bulletPrefab = {"Bullet", BuildBullet};
    resource.HuoJianPrefab = {"Rocket", BuildRocket};
}

void BuildEscortedFigures(Node& root) {
    PlayerAuxiliary& figures = root.Add<PlayerAuxiliary>();
    figures._player = AddFigure(root, "medic", "jiuzhi");
    figures._shangyuanAndZhadan = AddFigure(root, "wounded", "tangzhe");
    figures._caidan = AddFigure(root, "defuser", "chaibao");
    figures._player->GetNode().SetLocalAngles(kStretcherAngles);
    figures._shangyuanAndZhadan->GetNode().SetLocalAngles(kStretcherAngles);
    AddGroundShadow(figures._shangyuanAndZhadan->GetNode());
    AddGroundShadow(figures._caidan->GetNode());
}
