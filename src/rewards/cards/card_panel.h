#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_basic.h"
#include "core/rules/card_type_data.h"

class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
struct Sprite;

/// Where every box ends: deals its rewards as cards, lets the player turn them, and grants them once they have flown
/// to the hub's counters. Cards that are still out when the hub or the game is left are granted there and then.
class CardPanel : public UiBasic {
public:
    using CardTypeData = ::CardTypeData;

    /// The view of one card.
    class CardData : public Component {
    public:
        /// Lies face down with this reward on its face.
        void Info(const CardTypeData& reward);
        /// Turns it face up, with its kind's sound and effect.
        Tween Turn();
        /// Shrinks and jumps to `moveRoot`.
        Tween FlyAway();
        /// Face down, its back swells and settles over and over, asking for a tap.
        void Invite(float delay);
        void StopInviting();
        /// An item's title in the current language.
        static std::string ParseEquipName(const std::string& equipName);

        Ref<Image> bg, icon;
        Ref<Text> name, count;
        Ref<Node> fragment;   ///< The mark of a gun's fragments.
        Ref<Node> levelMark;  ///< Says that an item's number is its level.
        Ref<Node> mask;       ///< The back.

        CardTypeData cardTypeData;
        Ref<ParticleSystem> par;  ///< The child named after the reward's kind.
        Ref<Node> moveRoot;
        bool isopencard = false;

    private:
        void ShowFace(const Sprite* picture, std::string title);

        Tween invitation_;
    };

    /// Opens the panel with a box of that kind.
    static void OpenBox(int kind);
    /// Grants what a box of that kind holds, when there is no time left to show it.
    static void OpenBoxUnseen(int kind);

    /// Draws and deals a box of kind `ID`, with every amount times `rate`.
    void CardInfo(int ID, int rate);
    /// The same for an airdrop, which holds only equipment.
    void ParadropCardInfo(int ID);
    /// Collects the cards, once they are all turned.
    void ClosePanel();

    Ref<Node> Con;  ///< Its first child is a card, where the first of a full row lies.
    Vec2 spacing{0};
    Ref<Node> CloseBtn;
    Ref<ParticleSystem> Effects;
    Ref<CanvasGroup> backdrop;  ///< All but the cards. It fades to show where they fly.
    Ref<Image> openedBox;
    std::vector<const Sprite*> openedBoxSprites;  ///< By kind - 1.
    const Sprite* airdropSprite = nullptr;
    Ref<Node> _text_con;
    Ref<Text> _text;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void Adopt(Node& card);
    void Deal(const Sprite* box, std::vector<CardTypeData> cards);
    CardData& CardAt(std::size_t index);
    Routine LayOut();
    void Flip(CardData& card);
    void OnTurned(CardData& card);
    bool AllTurned() const { return !data.empty() && count == data.size(); }
    void FinishCollecting();
    static void OpenShow(const std::vector<CardTypeData>& collected);

    std::vector<Ref<CardData>> cardDatas;
    std::vector<CardTypeData> data;
    std::size_t count = 0;   ///< Cards turned.
    bool inviting_ = false;  ///< Until the player turns the first card.
    Sequence collecting_;
    Vec2 firstPlace_{0};
    RoutineHandle dealing_;
    Tween _closeTween;
};
