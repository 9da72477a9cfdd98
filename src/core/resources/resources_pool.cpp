/*
 * Lends out projectiles and takes them back instead of creating one per shot. For each type, `all`
 * holds every living projectile and `free` those that can be lent, so one in flight is in `all`
 * only. `GetBullet` grows the stock when `free` runs dry, and `AddBulletObj` refills it.
 */
#include "core/resources/resources_pool.h"

#include <algorithm>

#include "core/long_lived.h"
#include "core/panels/tween_help.h"
#include "core/resources/resource.h"

using ClassEnum::BulletType;

namespace {

constexpr int kGrowth = 10;

}  // namespace

ResourcesPool& ResourcesPool::Get() {
    return LongLived(_instance, "ResourcesPool");
}

Node& ResourcesPool::GetBullet(BulletType type) {
    // Has to come first: a destroyed node left in `free` would be dereferenced below, and would
    // keep the stock from looking empty.
    ForgetDestroyed(type);
    std::vector<Ref<Node>>& free = StockOf(type).free;
    if (free.empty()) Grow(type);

    // Taken from the front and returned to the back, so the projectile that has rested longest
    // goes out next.
    Node& projectile = *free.front();
    free.erase(free.begin());
    return projectile;
}

void ResourcesPool::Grow(BulletType type) {
    const Template& source = type == BulletType::Bullet ? Resource::Get().bulletPrefab : Resource::Get().HuoJianPrefab;
    for (int i = 0; i < kGrowth; ++i) {
        Node& projectile = GetNode().Instantiate(source, [](Node& node) { node.SetActive(false); });
        StockOf(type).all.push_back(projectile);
        StockOf(type).free.push_back(projectile);
    }
}

void ResourcesPool::AddBulletObj(Node& projectile, BulletType type) {
    std::vector<Ref<Node>>& free = StockOf(type).free;
    // A second entry for the same node would let two shots be given one projectile.
    if (std::ranges::find(free, &projectile, &Ref<Node>::Get) == free.end()) free.push_back(projectile);
}

void ResourcesPool::SetBulletParent() {
    for (const BulletType type : EnumValues<BulletType>()) {
        ForgetDestroyed(type);
        // Walks `all`, since projectiles in flight are missing from `free`. With ten made and
        // three flying, `free` goes from seven back to ten.
        for (Node* projectile : StockOf(type).all) {
            TweenHelp::KillAllUnder(*projectile);
            projectile->SetActive(false);
            projectile->SetParent(GetNode());
            AddBulletObj(*projectile, type);
        }
    }
    IsRecycle = true;
}

void ResourcesPool::ForgetDestroyed(BulletType type) {
    std::erase(StockOf(type).all, nullptr);
    std::erase(StockOf(type).free, nullptr);
}
