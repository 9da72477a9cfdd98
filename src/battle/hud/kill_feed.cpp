#include "battle/hud/kill_feed.h"

#include "platform/ui/ui_tweens.h"

namespace {

constexpr float kWidenSeconds = 0.1f;
constexpr float kShownSeconds = 10;
constexpr float kFadeSeconds = 1;

}  // namespace

void GridPanel::ShowKillMsg(std::string playerName, std::string enemyName, bool isHeadShot) {
    Node& row = gridParent->Instantiate(gridPrefabs);
    row.SetSiblingIndex(0);
    row.SetLocalScale({0, 1, 1});
    tween::Scale(row, 1, kWidenSeconds).SetEase(Ease::Linear);
    row.Get<GridCon>()->SetGrid(std::move(playerName), std::move(enemyName), isHeadShot);
}

void GridCon::SetGrid(std::string playerName, std::string enemyName, bool isHeadShot) {
    playerText->text = std::move(playerName);
    EnemyText->text = std::move(enemyName);
    headShotImage->SetActive(isHeadShot);
    tween::Fade(*CanvasGroup, 0, kFadeSeconds).SetDelay(kShownSeconds).OnComplete([this] { GetNode().Destroy(); });
}
