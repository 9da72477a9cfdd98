/*
 * Checks that a bullet caught in mid-flight neither flies on nor leaves the pool twice. Fire
 * starts a one-second tween whose completion fails the test, so a wait of two seconds shows that
 * the tween was stopped.
 */
#include "core/resources/resources_pool.h"

#include <set>

#include "core/resources/resource.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "support/core_test.h"

namespace {

constexpr auto kBullet = ClassEnum::BulletType::Bullet;

class Pool : public CoreTest {
protected:
    void SetUp() override {
        bareScenes = {"BalanceScene"};
        Start();
        Resource::Get().bulletPrefab = {"Bullet", [](Node&) {}};
    }

    static Node& Fire() {
        Node& bullet = ResourcesPool::Get().GetBullet(kBullet);
        bullet.SetActive(true);
        tween::Move(bullet, {0, 0, 30}, 1).OnComplete([] { ADD_FAILURE() << "It flew on."; });
        return bullet;
    }
};

TEST_F(Pool, AProjectileGatheredInFlightIsHandedOutOnce) {
    ResourcesPool& pool = ResourcesPool::Get();
    Node& flying = Fire();
    pool.SetBulletParent();
    // The bullet has just been gathered, so this hands the same one in again.
    pool.AddBulletObj(flying, kBullet);
    Wait(2);

    std::set<Node*> handedOut;
    // A node handed out twice would count once in the set and leave fewer than eleven.
    for (int i = 0; i < 11; ++i) handedOut.insert(&pool.GetBullet(kBullet));
    EXPECT_EQ(handedOut.size(), 11u);
    EXPECT_EQ(pool.GetNode().ChildCount(), 20);
}

TEST_F(Pool, NothingFliesOnInTheNextScene) {
    const Ref<Node> inPool = Fire(), inScene = Fire();
    inScene->SetParent(scenes::Root());
    LoadSceneNow("BalanceScene");
    Wait(2);
    EXPECT_FALSE(inPool->Active() || inScene->Active());
}

}  // namespace
