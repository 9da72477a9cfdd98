#pragma once

#include <array>
#include <vector>

#include "core/tables/class_enum.h"
#include "platform/scene/node.h"

/// Bullets and rockets, made ten at a time and used again and again. It lasts across scenes.
class ResourcesPool : public Component {
public:
    static inline Ref<ResourcesPool> _instance;
    static ResourcesPool& Get();

    /// A hidden projectile, which the caller places, shows and flies.
    Node& GetBullet(ClassEnum::BulletType type);
    /// Takes back a projectile that the caller has hidden. One that is back already stays there once.
    void AddBulletObj(Node& projectile, ClassEnum::BulletType type);
    /// Takes back every projectile before a battle is left. Those in flight are hidden, and the tweens of their nodes
    /// and components are killed.
    void SetBulletParent();
    /// Whether `SetBulletParent` has ever run.
    bool isRecycle() const { return IsRecycle; }

    // Forget projectiles that were destroyed with a scene.
    void RemoveDesBullet() { ForgetDestroyed(ClassEnum::BulletType::Bullet); }
    void RemoveDesHuoJianList() { ForgetDestroyed(ClassEnum::BulletType::HuoJian); }

private:
    struct Stock {
        std::vector<Ref<Node>> all;
        std::vector<Ref<Node>> free;
    };

    Stock& StockOf(ClassEnum::BulletType type) { return bulletDic[static_cast<std::size_t>(type)]; }
    void Grow(ClassEnum::BulletType type);
    void ForgetDestroyed(ClassEnum::BulletType type);

    std::array<Stock, kEnumCount<ClassEnum::BulletType>> bulletDic;
    bool IsRecycle = false;
};
