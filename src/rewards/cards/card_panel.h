#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/panels/ui_basic.h"
#include "core/rules/card_type_data.h"

class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
struct Sprite;

/// Where every box ends: deals its rewards as cards, lets the player turn them, and lets them fly to the hub's
/// counters. What a box holds is in the save from the moment it is paid for: the cards only show it, so cards left
/// face down by a quit or a kill cost the player nothing.
class CardPanel : public UiBasic {
public:
    using CardTypeData = ::CardTypeData;

    /// A box that has been drawn and granted, waiting to be shown.
    struct Opening {
        int kind = 0;  ///< 0 for an airdrop.
        std::vector<CardTypeData> cards;
        std::optional<int> newGun;  ///< The best gun on the cards that the player did not own before.
    };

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

    /// Draws a box of that kind, with every amount times `rate`, and puts all of it into the save. Whoever takes the
    /// box's price calls this in the same frame, and shows the opening when its own animation is over.
    static Opening Grant(int kind, int rate = 1);
    /// The same for an airdrop, which holds only equipment.
    static Opening GrantAirdrop();
    /// Opens the panel with an opening that has been granted.
    static void Show(Opening opening);
    /// Grants a box of that kind and opens the panel with it.
    static void OpenBox(int kind);

    /// Grants and deals a box of kind `ID`, with every amount times `rate`.
    void CardInfo(int ID, int rate);
    /// The same for an airdrop.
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

    static Opening GrantDrawn(int kind, std::vector<CardTypeData> drawn);
    void Adopt(Node& card);
    void Deal(Opening opening);
    CardData& CardAt(std::size_t index);
    Routine LayOut();
    void Flip(CardData& card);
    void OnTurned(CardData& card);
    bool AllTurned() const { return !data.empty() && count == data.size(); }
    void FinishCollecting();
    /// The pop-ups and the hub's refresh that follow the cards' flight.
    static void OpenShow(const Opening& collected);

    std::vector<Ref<CardData>> cardDatas;
    std::vector<CardTypeData> data;
    std::optional<int> newGun_;  ///< Of the opening on show.
    std::size_t count = 0;       ///< Cards turned.
    bool inviting_ = false;      ///< Until the player turns the first card.
    Sequence collecting_;
    Vec2 firstPlace_{0};
    RoutineHandle dealing_;
    Tween _closeTween;
};
