/*
 * One selected id drives the panel. SelectedOffer() works out from it and the save what the single
 * button means at the moment: put on, take off, pay, watch a video or go to another panel.
 * ComputeBuy() acts on that answer and ShowOffer() draws it, so label and action rest on one
 * decision. Purchases, videos and equipment changes end in a Refresh() that redraws the list and
 * the offer. A looping preview restarts when an effect is tapped or the panel is enabled again.
 */
#include "rewards/effect_shop/effect_shop_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_manager.h"
#include "core/game_manager/game_manager.h"
#include "core/panels/ui_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "core/text/my_game.h"
#include "platform/particles/particle_system.h"

namespace {

using Offer = UIParShopPanel::Offer;

constexpr int kWheelEffect = 6;
// The same id as the gun effect in UISignInPanel::kGifts. The two must change together, or the
// shop would send the player to a panel that does not give the effect.
constexpr int kSignInEffect = 16;

enum PriceIcon { kGoldIcon, kDiamondIcon, kVideoIcon };

constexpr float kPreviewLeadSeconds = 0.1f;
constexpr int kPreviewShots = 3;
constexpr float kFlashSeconds = 0.04f;
constexpr float kPreviewRestSeconds = 2;

/// By then the list has been laid out.
constexpr float kScrollDelaySeconds = 0.02f;
constexpr float kRowPitch = 200;

const ParticleData& RowOf(int id) {
    return *Data::GetParticleData(id);
}

bool IsUnlocked(int id) {
    // Ids start at 1 and the saved lists at 0, hence the shift here and wherever else an id picks
    // an entry.
    return SavedPlayer().ParticleUnlock[id - 1] == 1;
}

// Returns a reference into the save, so VideoCallBack() can count up in place.
int& VideosWatched(int id) {
    return SavedPlayer().ParticleNowTarget[id - 1];
}

STR ButtonText(Offer offer) {
    switch (offer) {
    case Offer::Equip: return STR::Equip;
    case Offer::Unload: return STR::Unload;
    case Offer::Videos: return STR::Video;
    case Offer::Wheel: return STR::Lottery_Obtain;
    case Offer::SignIn: return STR::Sign_Get;
    case Offer::Gold:
    // Both paid offers fall through to the common label. Naming them instead of using a `default`
    // lets a compiler warn when a new Offer is not handled.
    case Offer::Diamonds: break;
    }
    return STR::BUY;
}

void Play(DBMusic sound) {
    AudioMananger::GetAudioMananger().SoundPlay(sound);
}

}  // namespace

Offer UIParShopPanel::OfferToUnlock(int id) {
    // The two ids that other panels give are tested before the table, so whatever type their rows
    // carry has no effect here.
    if (id == kWheelEffect) return Offer::Wheel;
    if (id == kSignInEffect) return Offer::SignIn;
    if (RowOf(id).Type == "Gold") return Offer::Gold;
    if (RowOf(id).Type == "Diamond") return Offer::Diamonds;
    // A row of neither type above is unlocked by videos, with Target as the number to watch.
    return Offer::Videos;
}

void UIParShopPanel::Info() {
    // Comes before the first Click(), which reads the saved lists by id.
    SavedPlayer().PadGunEffects();
    AddEeve();
    for (int id = 1; id <= kGunEffectCount; ++id) {
        const ParticleObj& item = particleObjs.emplace_back(Item(*Content, id));
        item.image_Sprite->sprite = ResourceMananger::GetParShopSprites(id);
        // The handler keeps the id rather than `item`, since a later emplace_back() may invalidate
        // a reference into the list.
        item.obj->onClick.Add(*this, [this, id] {
            Click(id);
            PlayClik();
        });
    }
    // An index of 0 means that no effect is worn; the first one is then selected, though not put
    // on.
    Click(std::max(SavedPlayer().ParticleIndex, 1));
    Start(ScrollToSelection());
}

void UIParShopPanel::OnEnable() {
    // Before Info() has run there is nothing to redraw, and Info() makes the first selection and
    // starts the preview itself.
    if (particleObjs.empty()) return;
    // The wheel or the sign-in may have unlocked an effect meanwhile.
    Refresh();
    RestartPreview();
    Start(ScrollToSelection());
}

void UIParShopPanel::AddEeve() {
    btn_Close->onClick.Add(*this, [this] { Close(); });
    btn_Buy->onClick.Add(*this, [this] { ComputeBuy(); });
    EventManager::AddEvent(UIButtonEvent::ParShopVideo, *this, &UIParShopPanel::VideoCallBack);
}

void UIParShopPanel::RemoveEeve() {
    EventManager::Removemag(UIButtonEvent::ParShopVideo);
}

void UIParShopPanel::Click(int id) {
    selectIndex = id;
    // An effect whose videos are all watched but which is still locked is unlocked by the tap. It
    // is not put on, unlike at the end of VideoCallBack().
    if (SelectedOffer() == Offer::Videos && VideosWatched(id) >= RowOf(id).Target) BuyComplete();
    Refresh();
    RestartPreview();
}

Offer UIParShopPanel::SelectedOffer() const {
    // The lock is tested first, so putting on and taking off are offered only for an effect that
    // the player has.
    if (!IsUnlocked(selectIndex)) return OfferToUnlock(selectIndex);
    return SavedPlayer().ParticleIndex == selectIndex ? Offer::Unload : Offer::Equip;
}

void UIParShopPanel::ComputeBuy() {
    switch (SelectedOffer()) {
    case Offer::Equip: return Equip();
    case Offer::Unload: return Unload();
    case Offer::Gold:
    case Offer::Diamonds: return Buy();
    // Nothing is counted yet. The video counts when its event reaches VideoCallBack().
    case Offer::Videos: return GameMananger::Get().ShowRewardAd(AdPlace::GunEffect);
    case Offer::Wheel: return LeaveFor(ClassEnum::UIType::UIPrizePanel);
    case Offer::SignIn: return LeaveFor(ClassEnum::UIType::UISignInPanel);
    }
}

void UIParShopPanel::LeaveFor(ClassEnum::UIType panel) {
    // Closing clears the panel-open flag, so it comes first.
    Close();
    UiMananger::Get().OpenUi(panel);
}

void UIParShopPanel::Buy() {
    GameMananger& game = GameMananger::Get();
    // Target is the price for gold and diamonds, while for a video effect the same field is the
    // number of videos.
    const int price = RowOf(selectIndex).Target;
    switch (SelectedOffer()) {
    case Offer::Gold:
        // A balance equal to the price is enough. The return leaves before anything is deducted or
        // unlocked.
        if (SavedPlayer().gold < price) return game.ShowTips(STR::Tip_MoneyNotEnough);
        game.AddGold(-price);
        break;
    case Offer::Diamonds:
        if (SavedPlayer().diamond < price) return game.ShowTips(STR::TiP_DiamondNotEnough);
        game.AddDiamond(-price);
        break;
    default: return;
    }
    BuyComplete();
    Equip();
}

void UIParShopPanel::BuyComplete() {
    SavedPlayer().ParticleUnlock[selectIndex - 1] = 1;
    Refresh();
}

void UIParShopPanel::Equip() {
    SavedPlayer().ParticleIndex = selectIndex;
    Refresh();
    Play(DBMusic::CutGun);
}

void UIParShopPanel::Unload() {
    SavedPlayer().ParticleIndex = 0;
    Refresh();
    Play(DBMusic::Unlock);
}

void UIParShopPanel::VideoCallBack() {
    // With a target of 3, the first two videos only change the label to (1/3) and (2/3); the third
    // unlocks the effect and puts it on.
    if (++VideosWatched(selectIndex) < RowOf(selectIndex).Target) return Refresh();
    BuyComplete();
    Equip();
}

void UIParShopPanel::Refresh() {
    for (const ParticleObj& item : particleObjs) {
        item.Select->SetActive(item.Id == selectIndex);
        item.Bottom->SetActive(IsUnlocked(item.Id));
        item.unlockObj->SetActive(!IsUnlocked(item.Id));
        item.right->SetActive(item.Id == SavedPlayer().ParticleIndex);
    }
    ShowOffer();
}

void UIParShopPanel::ShowOffer() {
    const ParticleData& row = RowOf(selectIndex);
    const Offer offer = SelectedOffer();
    text_Info->text = fmt::format("{} + {}%", MyGame::GetStrLanguage(STR::Damage), row.Power);
    text_Button->text = MyGame::GetStrLanguage(ButtonText(offer));
    switch (offer) {
    case Offer::Gold:
        text_Money->Ask(PriceTag::PaidIn::Gold, row.Target, fmt::format("X {}", row.Target));
        return ShowPriceIcon(sprites[kGoldIcon]);
    case Offer::Diamonds:
        text_Money->Ask(PriceTag::PaidIn::Diamonds, row.Target, fmt::format("X {}", row.Target));
        return ShowPriceIcon(sprites[kDiamondIcon]);
    case Offer::Videos:
        text_Money->AskNothing(fmt::format("({}/{})", VideosWatched(row.ID), row.Target));
        return ShowPriceIcon(sprites[kVideoIcon]);
    // Effects that are owned or come from another panel have no price, and the null icon hides
    // both picture and text.
    default: text_Money->AskNothing(""); return ShowPriceIcon(nullptr);
    }
}

void UIParShopPanel::ShowPriceIcon(const Sprite* icon) {
    image_Type->sprite = icon;
    image_Type->GetNode().SetActive(icon != nullptr);
    text_Money->GetNode().SetActive(icon != nullptr);
}

void UIParShopPanel::RestartPreview() {
    // The routine stops before the particle system is swapped, because Preview() reads that member
    // at each shot. It may have been stopped in mid-flash, so the hand and the light are hidden as
    // well.
    preview_.Stop();
    ShowShot(false);
    if (nowParticleSystem) nowParticleSystem->Stop();
    nowParticleSystem = ParObj->Child(selectIndex - 1).Get<ParticleSystem>();
    preview_ = Start(Preview());
}

Routine UIParShopPanel::Preview() {
    // A round lasts about 0.1 + 3 * (0.04 + 0.04) + 2 = 2.34 seconds. The loop has no end of its
    // own and runs until RestartPreview() or the panel stops it.
    while (true) {
        co_await Seconds{kPreviewLeadSeconds};
        for (int shot = 0; shot < kPreviewShots; ++shot) {
            co_await Seconds{kFlashSeconds};
            ShowShot(true);
            nowParticleSystem->Play();
            Play(DBMusic::BulletFly);
            co_await Seconds{kFlashSeconds};
            ShowShot(false);
        }
        co_await Seconds{kPreviewRestSeconds};
    }
}

void UIParShopPanel::ShowShot(bool shown) {
    image_Hand->GetNode().SetActive(shown);
    image_Light->GetNode().SetActive(shown);
}

Routine UIParShopPanel::ScrollToSelection() {
    co_await Seconds{kScrollDelaySeconds};
    const float window = Content->Parent()->Size().y;
    // The scroll stops where the content ends. With content of 2000 in a window of 800 the limit
    // is 1200: effect 4 scrolls by 600, while effect 12 would need 2200 and gets 1200.
    const float scrolled = std::min((selectIndex - 1) * kRowPitch, Content->Size().y - window);
    // Half the window is the position for a scroll of zero, which is where effect 1 leaves the
    // list when the content is taller than the window.
    Content->SetLocalPosition({0, window / 2 + scrolled, 0});
}
