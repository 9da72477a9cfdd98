#pragma once

#include <array>
#include <vector>

#include "core/panels/ui_basic.h"
#include "hub/equipment/grid_cell.h"
#include "hub/equipment/property_card.h"
#include "platform/ui/controls.h"

class ParticleSystem;

/// The equipment screen: the bag, the equipped slots and what they add up to. The cells do the dragging and dropping;
/// this shows what they report. It is made anew at each opening.
class UIEquipPanel : public UiBasic {
public:
    /// What shows one step of the tutorial. The finger has the siblings "Pos1" and "Pos2".
    struct TutorialPage {
        Ref<Node> overlay, finger;
    };

    void Close() override;
    void Info() override;
    void AddEeve() override;
    void RemoveEeve() override;

    /// Shows in `gridItem` what the record holds in that slot or cell of the bag, counted from 0.
    static void SetItemInfo(GridBasic& gridItem, int index, bool equip);

    Ref<Image> Bg;  ///< Keeps taps from the hub during the tutorial.
    std::array<const Sprite*, equipment::kKindCount> sprites{};
    std::array<Ref<Text>, equipment::kKindCount> InfoTextList;  ///< By kind.
    std::vector<Ref<GridPoolItem>> MainGridPoolList, GridPoolList;
    Template Item;
    Ref<Node> _equipHitText;
    Ref<PropertyCard> EquipProp;

    Ref<Image> image_CloneIcon;
    Ref<Node> Image_Left, Image_Right;  ///< The hidden originals of a merge's two halves.
    std::array<Ref<ParticleSystem>, equipment::kTierCount> ComposePar;
    Ref<ParticleSystem> SellPar;

    Ref<Node> DestroyCheck;
    Ref<Button> SureDestroy, CancelDestroy;

    std::vector<TutorialPage> TutorialList;

private:
    void OnCreate() override;

    void ClosePanel() { Close(); }
    void AddItem();
    void ResetGold();
    void Fill(GridPoolItem& cell) const;
    void ShowEquipAdd(bool outUse);
    void ShowEquipProp(bool isshow, int id, int level);
    void ShowHint();
    void DismissHint();

    void SetIconSprite(const Sprite* sprite);
    void SetIconClonePos(Vec2 screenPoint);
    void CloseIconSprite();
    void SetLeftRight(const Sprite* left, const Sprite* right, Vec3 position);
    void ShowParticle(int i, Vec3 position);
    void ShowSellPar();

    void ShowEquipCheck(GridPoolItem* item, bool isEquip);
    void AnswerEquipCheck(bool discard);

    void ComputeStep(bool Open);
    Routine MoveFinger(Ref<Node> finger);

    std::vector<Ref<Node>> leftimages, rightimages;  ///< Copies of the halves; the hidden ones are idle.
    Ref<GridPoolItem> _DestroyItem;
    bool _isEquiped = false;
    RoutineHandle fingerRoutine_;
};
