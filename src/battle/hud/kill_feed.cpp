/*
 * Puts a new row at the top of the feed for a kill, fills it in and leaves it to remove itself.
 * The gun picture is a separate step that goes to whichever row is on top, so it must follow the
 * row's creation. The name deck stands apart: it deals table rows at random and refills only once
 * it is empty.
 */
#include "battle/hud/kill_feed.h"

#include "core/tables/data.h"
#include "platform/random.h"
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

void GridPanel::ShowGun(GunProp kind) {
    // A kind below the first value wraps round to a huge index, so the one upper bound check turns
    // it away too.
    const auto index = static_cast<std::size_t>(static_cast<int>(kind) - FirstEnumValue(kind));
    if (gridParent->ChildCount() == 0 || index >= gunSprites.size() || !gunSprites[index]) return;
    gridParent->Child(0).Get<GridCon>()->gunImage->sprite = gunSprites[index];
}

void GridCon::SetGrid(std::string playerName, std::string enemyName, bool isHeadShot) {
    playerText->text = std::move(playerName);
    EnemyText->text = std::move(enemyName);
    headShotImage->SetActive(isHeadShot);
    // The row fades from 10 s to 11 s, then destroys its own node.
    tween::Fade(*CanvasGroup, 0, kFadeSeconds).SetDelay(kShownSeconds).OnComplete([this] { GetNode().Destroy(); });
}

std::string NameDeck::Draw() {
    const auto& names = Data::Tables().npcNames;
    const int count = static_cast<int>(names.size());
    if (count == 0) return {};
    if (left_.empty()) {
        for (int row = 0; row < count; ++row) left_.push_back(row);
    }
    int pick = rng::Int(0, static_cast<int>(left_.size()));
    // A fresh deck does not open with the name that closed the last one.
    if (left_[pick] == last_ && left_.size() > 1) pick = (pick + 1) % static_cast<int>(left_.size());
    last_ = left_[pick];
    left_.erase(left_.begin() + pick);
    // The deck outlives this call, so the remainder keeps a row from a longer table in range: row
    // 7 of 5 names gives name 2.
    return names[last_ % count].Name;
}
