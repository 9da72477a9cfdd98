#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_basic.h"
#include "core/rules/card_type_data.h"

class Image;
class ParticleSystem;
class Text;
struct Sprite;

/// Where every box ends: deals its rewards as cards, lets the player turn them, and grants them once they have flown
/// to the hub's counters.
class CardPanel : public UiBasic {
public:
    using CardTypeData = ::CardTypeData;

    /// The view of one card.
    class CardData : public Component {
    public:
        /// Lies face down with this reward on its face.
        void Info(const CardTypeData& reward);
        /// An item's title in the current language.
        static std::string ParseEquipName(const std::string& equipName);

        Ref<Image> bg, icon;
        Ref<Text> name, count;
        Ref<Node> fragment;  ///< The mark of a gun's fragments.
        Ref<Node> mask;      ///< The back.

        CardTypeData cardTypeData;
        Ref<ParticleSystem> par;  ///< The child named after the reward's kind.
        Ref<Node> moveRoot;
        bool isopencard = false;
    };

    /// Opens the panel with a box of that kind.
    static void OpenBox(int kind);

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
    Ref<Image> openedBox;
    std::vector<const Sprite*> openedBoxSprites;  ///< By kind - 1.
    Ref<Node> _text_con;
    Ref<Text> _text;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetUp();
    void Deal(int kind, std::vector<CardTypeData> cards);
    Routine LayOut();
    void Flip(CardData& card);
    void OnTurned(CardData& card);
    void FinishCollecting();
    static void OpenShow(const std::vector<CardTypeData>& cards);

    std::vector<Ref<CardData>> cardDatas;
    std::vector<CardTypeData> data;
    std::size_t count = 0;  ///< Cards turned.
    bool collecting_ = false;
    Vec2 firstPlace_{0};
    Tween _closeTween;
};
