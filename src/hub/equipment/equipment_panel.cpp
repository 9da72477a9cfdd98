/*
 * Shows the equipment screen and reacts to what the cells broadcast. OnCreate fills cells and
 * bonus numbers from the player's record and registers the handlers; from then on drags, merges
 * and discards arrive as events to be drawn, while the cells write the items to the record. Before
 * a valuable item goes, the panel asks and passes the answer back to the cell. ComputeStep runs
 * the tutorial overlay and its finger.
 */
#include "hub/equipment/equipment_panel.h"

#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "hub/equipment/lessons.h"
#include "hub/tutorial/guide_report.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/ui_tweens.h"

namespace {

constexpr Color color_Green = Color::Bytes(95, 187, 50);
constexpr int kFlashes = 3;
constexpr float kFlashPause = 0.04f;
constexpr float kFlashSeconds = 0.02f;

constexpr float kHintScale = 0.95f;
constexpr float kHintRise = 3;
constexpr float kHintSwaySeconds = 1.5f;
constexpr float kHintFoldSeconds = 0.2f;

constexpr float kHalfSwing = 7;  // World units.
constexpr float kHalfOutSeconds = 0.04f;
constexpr float kHalfRestSeconds = 0.12f;
constexpr float kHalfBackSeconds = 0.08f;

constexpr float kFingerRestSeconds = 0.5f;
constexpr float kFingerDragSeconds = 1;
constexpr float kFingerReturnSeconds = 0.2f;

// Blinks white and green three times in 3 * 2 * (0.04 + 0.02) = 0.36 seconds and ends green. A
// flash still running is stopped first, or both would set the colour.
void Flash(Text& number) {
    tween::KillAll(number);
    const Sequence flashes(number);
    for (int i = 0; i < kFlashes; ++i) {
        for (const Color color : {kWhite, color_Green}) {
            flashes.AppendInterval(kFlashPause).Append(tween::Tint(number, color, kFlashSeconds));
        }
    }
}

Node& IdleHalf(std::vector<Ref<Node>>& pool, Node& original) {
    const auto idle = std::ranges::find_if(pool, [](const Node* half) { return !half->ActiveSelf(); });
    // The pool grows only when all its copies are showing, so merges in quick succession each get
    // halves of their own.
    return idle != pool.end() ? **idle : *pool.emplace_back(original.Parent()->Instantiate(original.Source()));
}

// Out, rest and back take 0.04 + 0.12 + 0.08 = 0.24 seconds, less than the 0.28 that GridPoolItem
// waits before it reveals the result. Hiding the half at the end makes it idle again for IdleHalf.
void Swing(Node& half, const Sprite* sprite, Vec3 position, float offset) {
    half.Get<Image>()->sprite = sprite;
    half.SetPosition(position);
    half.SetActive(true);
    Sequence(half)
        .Append(tween::MoveX(half, position.x + offset, kHalfOutSeconds))
        .AppendInterval(kHalfRestSeconds)
        .Append(tween::MoveX(half, position.x, kHalfBackSeconds).SetEase(Ease::InQuad))
        .OnComplete([&half] { half.SetActive(false); });
}

}  // namespace

void UIEquipPanel::OnCreate() {
    GameMananger::Get().IconSprites = sprites;
    ShowHint();
    Info();
    ComputeStep(true);
}

void UIEquipPanel::Info() {
    AddEeve();
    AddItem();
    // False, as numbers filled in at the opening are no change to flash for.
    ShowEquipAdd(false);
}

void UIEquipPanel::AddEeve() {
    using Event = UIButtonEvent;
    EventManager::AddEvent(Event::OutCloseEquipPanel, *this, &UIEquipPanel::ClosePanel);
    EventManager::AddEvent(Event::SetIconSprite, *this, &UIEquipPanel::SetIconSprite);
    EventManager::AddEvent(Event::MoveIconSprite, *this, &UIEquipPanel::SetIconClonePos);
    EventManager::AddEvent(Event::CloseIconSprite, *this, &UIEquipPanel::CloseIconSprite);
    EventManager::AddEvent(Event::SetLeftAndRight, *this, &UIEquipPanel::SetLeftRight);
    EventManager::AddEvent(Event::FreshEquipInfo, *this, &UIEquipPanel::ShowEquipAdd);
    EventManager::AddEvent(Event::ShowComposePar, *this, &UIEquipPanel::ShowParticle);
    EventManager::AddEvent(Event::SetEquipTutorial, *this, &UIEquipPanel::ComputeStep);
    EventManager::AddEvent(Event::ShowSellPar, *this, &UIEquipPanel::ShowSellPar);
    EventManager::AddEvent(Event::ShowEquipProp, *this, &UIEquipPanel::ShowEquipProp);
    EventManager::AddEvent(Event::ShowDestroyEquipCheck, *this, &UIEquipPanel::ShowEquipCheck);
    // Only the bag is drawn again; the equipped slots keep their views.
    EventManager::AddEvent(Event::AddItem, *this, &UIEquipPanel::ResetGold);
    SureDestroy->onClick.Add(*this, [this] { AnswerEquipCheck(true); });
    CancelDestroy->onClick.Add(*this, [this] { AnswerEquipCheck(false); });
}

void UIEquipPanel::RemoveEeve() {
    // A screen that was opened in the frame in which this one closed has taken the ids over.
    if (UiMananger::Get().GetUibasic(UIType)) return;

    using enum UIButtonEvent;
    // Removal goes by id alone, so this list has to name the same events as AddEeve.
    for (const UIButtonEvent id :
         {OutCloseEquipPanel, SetIconSprite, MoveIconSprite, CloseIconSprite, SetLeftAndRight, FreshEquipInfo,
          ShowComposePar, SetEquipTutorial, ShowSellPar, ShowEquipProp, ShowDestroyEquipCheck, AddItem}) {
        EventManager::Removemag(id);
    }
}

void UIEquipPanel::Close() {
    if (!GetNode().ActiveSelf()) return;
    // Comes off the manager first, so that RemoveEeve finds a panel of this type there only if
    // another one was opened.
    UiMananger::Get().RemovePanel(UIType);
    GetNode().Destroy();
    UiBasic::Close();
}

void UIEquipPanel::AddItem() {
    ResetGold();
    for (GridPoolItem* slot : MainGridPoolList) Fill(*slot);
}

void UIEquipPanel::ResetGold() {
    for (GridPoolItem* cell : GridPoolList) Fill(*cell);
}

void UIEquipPanel::Fill(GridPoolItem& cell) const {
    cell.RenewView(Item);
    // IDs count from 1 and SetItemInfo from 0: cell 3 passes index 2, which becomes place 3 again.
    // An empty place has no view to fill.
    if (cell.gridItem) SetItemInfo(*cell.gridItem, cell.ID - 1, cell.Where().equipped);
}

void UIEquipPanel::SetItemInfo(GridBasic& gridItem, int index, bool equip) {
    gridItem.SetInfo(equipment::ItemAt(SavedPlayer(), {equip, index + 1}));
}

void UIEquipPanel::ShowEquipAdd(bool outUse) {
    for (int kind = 0; kind < equipment::kKindCount; ++kind) {
        Text& number = *InfoTextList[kind];
        const float bonus = equipment::EquippedBonus(SavedPlayer(), static_cast<equipment::Kind>(kind));
        const std::string before = std::exchange(number.text, equipment::BonusText(bonus));
        // Texts are compared, not values, so a change too small to be seen does not flash.
        if (outUse && number.text != before) Flash(number);
    }
}

void UIEquipPanel::ShowEquipProp(bool isshow, int id, int level) {
    if (!isshow) return EquipProp->GetNode().SetActive(false);

    EquipProp->Show({id, level});
    // The first card ever shown sets the flag in the record and folds the hint away; later
    // openings find the flag in ShowHint and hide it at once.
    if (!std::exchange(SavedPlayer()._equipClickHit, true)) DismissHint();
}

void UIEquipPanel::ShowHint() {
    Node& hint = *_equipHitText;
    if (SavedPlayer()._equipClickHit) return hint.SetActive(false);

    // Both loops take 1.5 seconds each way, so the hint rises by 3 while it grows from 0.95 to 1,
    // and sinks as it shrinks.
    const auto sway = [](Tween tween) { tween.SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::Yoyo); };
    hint.SetLocalScale(kHintScale);
    sway(tween::LocalMoveY(hint, hint.LocalPosition().y + kHintRise, kHintSwaySeconds));
    sway(tween::Scale(hint, 1, kHintSwaySeconds));
}

void UIEquipPanel::DismissHint() {
    Node& hint = *_equipHitText;
    // The sway never ends by itself, and its scaling would work against the fold.
    tween::KillAll(hint);
    tween::ScaleY(hint, 0, kHintFoldSeconds).OnComplete([&hint] { hint.SetActive(false); });
}

void UIEquipPanel::SetIconSprite(const Sprite* sprite) {
    image_CloneIcon->sprite = sprite;
    image_CloneIcon->GetNode().SetActive(true);
}

void UIEquipPanel::SetIconClonePos(Vec2 screenPoint) {
    image_CloneIcon->GetNode().SetPosition(Canvas::ScreenToWorld(screenPoint));
}

void UIEquipPanel::CloseIconSprite() {
    image_CloneIcon->GetNode().SetActive(false);
}

void UIEquipPanel::SetLeftRight(const Sprite* left, const Sprite* right, Vec3 position) {
    Swing(IdleHalf(leftimages, *Image_Left), left, position, -kHalfSwing);
    Swing(IdleHalf(rightimages, *Image_Right), right, position, kHalfSwing);
}

void UIEquipPanel::ShowParticle(int i, Vec3 position) {
    ComposePar.at(i)->PlayAt(position);
}

void UIEquipPanel::ShowSellPar() {
    SellPar->Play();
}

void UIEquipPanel::ShowEquipCheck(GridPoolItem* item, bool isEquip) {
    // Nothing is removed yet: the cell and whether it is a slot are kept for AnswerEquipCheck.
    _DestroyItem = item;
    _isEquiped = isEquip;
    DestroyCheck->SetActive(true);
}

void UIEquipPanel::AnswerEquipCheck(bool discard) {
    DestroyCheck->SetActive(false);
    if (!discard) {
        PlayClik();
        _DestroyItem->SetGridItemZero();
    } else if (_isEquiped) {
        _DestroyItem->DestrpyEquiped();
        // The refresh after the drop ran while the item was still equipped, so the numbers are
        // worked out again.
        ShowEquipAdd(true);
    } else {
        _DestroyItem->DestroyEquip();
    }
}

void UIEquipPanel::ComputeStep(bool Open) {
    // Clears the previous step first, so that at most one overlay and one finger are active.
    fingerRoutine_.Stop();
    for (const TutorialPage& page : TutorialList) page.overlay->SetActive(false);

    PlayerInfo& player = SavedPlayer();
    const bool teaching = Open && equipment::CurrentLesson(player);
    Bg->raycastTarget = teaching;
    // True means that no lesson is showing, also when Open is false.
    player.FirstOpenEquip = !teaching;
    if (!teaching) return;

    ReportGuideStep("10", "合成装备引导");
    const TutorialPage& page = TutorialList.at(player.EquipPanelStep);
    page.overlay->SetActive(true);
    fingerRoutine_ = Start(MoveFinger(page.finger));
}

// One round is 0.5 rest, 1 drag and 0.2 return, 1.7 seconds. The tweens are not awaited, so each
// is followed by a wait of its own length. The loop has no end; ComputeStep stops it through
// fingerRoutine_.
Routine UIEquipPanel::MoveFinger(Ref<Node> finger) {
    const Vec3 start = finger->Parent()->At("Pos1").LocalPosition();
    const Vec3 end = finger->Parent()->At("Pos2").LocalPosition();
    finger->SetLocalPosition(start);
    while (true) {
        co_await Seconds{kFingerRestSeconds};
        tween::LocalMove(*finger, end, kFingerDragSeconds);
        co_await Seconds{kFingerDragSeconds};
        tween::LocalMove(*finger, start, kFingerReturnSeconds);
        co_await Seconds{kFingerReturnSeconds};
    }
}
