/*
 * Grants a box and then plays it out as cards. Grant draws the rewards, puts them into the save
 * and returns an Opening; Deal lays that out, Flip and OnTurned count the turned cards, ClosePanel
 * flies them off, and FinishCollecting goes on to the pop-ups. Granting does not depend on the
 * panel, so the later steps only present what is already owned. `data` holds the cards on show and
 * is emptied on collecting, which is how Deal and AllTurned tell whether any are left.
 */
#include "rewards/cards/card_panel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/tween_help.h"
#include "core/panels/ui_event_listener.h"
#include "core/panels/ui_manager.h"
#include "core/save/save_manager.h"
#include "core/text/my_game.h"
#include "hub/main_screen/main_panel.h"
#include "hub/main_screen/tutorial_steps.h"
#include "hub/popups/new_item_panel.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "rewards/boxes/box_rules.h"
#include "rewards/cards/card_draw.h"

using ClassEnum::AwaredType;

namespace {

constexpr std::size_t kCardsInRow = 4;
constexpr float kDealInterval = 0.1f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kCollectDelay = 2;
constexpr float kBackdropFadeSeconds = 0.3f;

}  // namespace

CardPanel::Opening CardPanel::Grant(int kind, int rate) {
    std::vector<CardTypeData> drawn = cards::DrawBox(boxes::Row(kind), rate, SavedPlayer());
    return GrantDrawn(kind, std::move(drawn));
}

CardPanel::Opening CardPanel::GrantAirdrop() {
    return GrantDrawn(0, cards::DrawAirdrop());
}

CardPanel::Opening CardPanel::GrantDrawn(int kind, std::vector<CardTypeData> drawn) {
    GameMananger& game = GameMananger::Get();
    PlayerInfo& player = SavedPlayer();
    Opening opening{.kind = kind, .cards = std::move(drawn)};
    // Must come before the grant: once the guns are in the save, FindWeapon finds them and none
    // would count as new.
    opening.newGun = cards::BestNewGun(opening.cards, player);
    game.GrantCardsQuietly(opening.cards);
    ++player.OpenBoxTime;
    ++player.Task_TodayOpenBoxCount;
    game.ComputeMissison();
    return opening;
}

void CardPanel::Show(Opening opening) {
    if (auto* panel = UiMananger::Open<CardPanel>(ClassEnum::UIType::CardShowPanel)) {
        panel->Deal(std::move(opening));
    } else {
        // Without a panel there are no cards to turn, yet the rewards are granted, so the pop-ups
        // and the hub's refresh follow at once.
        OpenShow(opening);
    }
}

void CardPanel::OpenBox(int kind) {
    Show(Grant(kind));
}

void CardPanel::OnCreate() {
    // Read before any deal moves this card, since LayOut measures all places from it.
    firstPlace_ = Vec2(Con->Child(0).LocalPosition());
    Adopt(Con->Child(0));
    UIEventListener::Get(*CloseBtn).AddClick(*this, [this] { ClosePanel(); });
}

void CardPanel::OnEnable() {
    PlayerInfo& player = SavedPlayer();
    const bool hint = !player.isShowBox && player.wave == tutorial::kBoxLevel;
    _text_con->SetActive(hint);
    if (!hint) return;

    _text->text = MyGame::GetStrLanguage(STR::OpenClick);
    player.isShowBox = true;
}

void CardPanel::Adopt(Node& node) {
    CardData& card = *node.Get<CardData>();
    cardDatas.push_back(card);
    node.name = fmt::format("Card{}", cardDatas.size());
    UIEventListener::Get(card.bg->GetNode()).AddClick(card, [this, &card] { Flip(card); });
}

// Cards are pooled: the list grows to the largest deal so far and is not shortened, so `cardDatas`
// may be longer than `data`.
CardPanel::CardData& CardPanel::CardAt(std::size_t index) {
    while (cardDatas.size() <= index) Adopt(Con->Instantiate(Con->Child(0).Source()));
    return *cardDatas[index];
}

void CardPanel::CardInfo(int ID, int rate) {
    Deal(Grant(ID, rate));
}

void CardPanel::ParadropCardInfo(int /*ID*/) {
    Deal(GrantAirdrop());
}

void CardPanel::Deal(Opening opening) {
    GameMananger::Get()._isOpenBox = false;
    // A box that opens over the cards of another still shows what those brought.
    if (!data.empty()) OpenShow({.cards = std::exchange(data, {}), .newGun = newGun_});
    // The cards are about to be reused, so whatever still moves them stops first. A closing timer
    // left running could collect the new cards before their own two seconds are over.
    dealing_.Stop();
    _closeTween.Kill();
    collecting_.Kill();
    TweenHelp::KillAllUnder(*Con);

    // Kinds count from 1 and sprites from 0: kind 3 takes sprite 2.
    const Sprite* box = opening.kind == 0 ? airdropSprite : openedBoxSprites.at(opening.kind - 1);
    data = std::move(opening.cards);
    newGun_ = opening.newGun;
    count = 0;
    inviting_ = true;
    AudioMananger::GetAudioMananger().SoundPlay(DBMusic::BoxOpen);
    CloseBtn->SetActive(false);
    backdrop->alpha = 1;
    openedBox->sprite = box;
    Effects->Play();

    auto* hub = UiMananger::Find<UiMainPanel>(ClassEnum::UIType::UiMainPanel);
    for (Node& card : Con->Children()) card.SetActive(false);
    for (std::size_t i = 0; i < data.size(); ++i) {
        CardData& card = CardAt(i);
        card.Info(data[i]);
        card.StopInviting();
        card.moveRoot = hub ? hub->GetAwaredRoot(data[i].awaredType) : nullptr;
        // Scale 0 keeps a card unseen until LayOut grows it, and the pose undoes a turn that was
        // cut short.
        card.GetNode().SetLocalPose({}, kNoRotation, Vec3(0));
        card.GetNode().SetActive(true);
    }
    dealing_ = Start(LayOut());
}

Routine CardPanel::LayOut() {
    for (std::size_t i = 0; i < data.size(); ++i) {
        co_await Seconds{kDealInterval};
        Node& card = cardDatas[i]->GetNode();
        const Vec2 step = (card.Size() + spacing) * Vec2(1, -1);
        // A row that is not full stands in the middle, under the full ones.
        const std::size_t row = i / kCardsInRow;
        const std::size_t inRow = std::min(kCardsInRow, data.size() - row * kCardsInRow);
        const float indent = static_cast<float>(kCardsInRow - inRow) / 2;
        // Of 6 cards the second row holds 2, so the indent is (4 - 2) / 2 = 1 and they lie in
        // columns 1 and 2. With 7 cards it is 0.5, which gives columns 0.5, 1.5 and 2.5.
        const Vec2 place = firstPlace_ + step * Vec2(static_cast<float>(i % kCardsInRow) + indent, row);
        tween::Scale(card, 1, kGrowSeconds);
        tween::LocalMove(card, Vec3(place, 0), kSlideSeconds);
        if (inviting_ && !cardDatas[i]->isopencard) cardDatas[i]->Invite(kSlideSeconds);
    }
}

void CardPanel::Flip(CardData& card) {
    // Turn sets `isopencard` at once, so a second tap during the turn is ignored and no card is
    // counted twice.
    if (card.isopencard) return;
    if (std::exchange(inviting_, false)) {
        for (std::size_t i = 0; i < data.size(); ++i) cardDatas[i]->StopInviting();
    }
    card.Turn().OnComplete([this, &card] { OnTurned(card); });
}

void CardPanel::OnTurned(CardData& card) {
    // Counted when the turn ends, not at the tap, so the cards can't fly before the last face
    // shows.
    ++count;
    if (!AllTurned()) return;

    card.par->Stop();
    _text_con->SetActive(false);
    CloseBtn->SetActive(true);
    _closeTween = tween::After(*this, kCollectDelay, [this] { ClosePanel(); });
}

void CardPanel::ClosePanel() {
    // Refuses while a card is still face down or the flight already runs, so the close button and
    // the timer can't start it twice.
    if (!AllTurned() || collecting_.Active()) return;

    _closeTween.Kill();
    CloseBtn->SetActive(false);
    collecting_ = Sequence(*this).Append(tween::Fade(*backdrop, 0, kBackdropFadeSeconds));
    for (std::size_t i = 0; i < data.size(); ++i) collecting_.Join(cardDatas[i]->FlyAway());
    collecting_.OnComplete([this] { FinishCollecting(); });
}

void CardPanel::FinishCollecting() {
    // Emptying `data` first makes AllTurned false, so no later call collects these cards again and
    // the next Deal doesn't repeat their pop-ups.
    const Opening collected{.cards = std::exchange(data, {}), .newGun = newGun_};
    if (cards::Holds(collected.cards, AwaredType::Equip)) EventManager::Broadcast(UIButtonEvent::ShowGetPar_Equip);
    if (cards::Holds(collected.cards, AwaredType::Weapon)) EventManager::Broadcast(UIButtonEvent::ShowGetPar_Gun);
    Close();
    OpenShow(collected);
}

void CardPanel::OpenShow(const Opening& collected) {
    if (collected.newGun) {
        auto* popUp = UiMananger::Open<UiNewEquip>(ClassEnum::UIType::UiNewEquip);
        if (popUp) popUp->Info(*collected.newGun, ClassEnum::TxAwaredType::Gun);
    }
    if (collected.cards.empty()) return;
    GameMananger::Get().ShowAllGranted(cards::Holds(collected.cards, AwaredType::Weapon),
                                       cards::Holds(collected.cards, AwaredType::Equip));
}
