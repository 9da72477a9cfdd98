#pragma once

#include <string>
#include <vector>

#include "core/text/text_keys.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

class Image;
class Text;
struct Sprite;

struct ID_Text {
    STR key{};
    Ref<Text> text;
};

struct Image_Sprite {
    Ref<Image> image;
    const Sprite* CH = nullptr;
    const Sprite* EN = nullptr;
};

/// Gives labels and pictures their localised content when it is created. A "^" in a text is a line break.
class SetTextValue : public Component {
public:
    std::vector<ID_Text> TextK_V;
    std::vector<Image_Sprite> Iamge_Sprite;

private:
    void OnCreate() override;
};

/// An arrow that bobs to say that something can be upgraded.
class UpgradeIconMove : public Component {
public:
    /// Where it appears, in the world; it then bobs at this x and z of its parent.
    Vec3 startpos{-37.3f, 75.3f, 0};

private:
    void OnEnable() override;
    void OnDisable() override { move_.Kill(); }
    void Bob(bool up);

    Tween move_;
};

/// A shine that sweeps across its parent, which should clip it, every other second.
class WeaponMakMove : public Component {
private:
    void OnEnable() override { Sweep(); }
    void OnDisable() override { move_.Kill(); }
    void Sweep();

    Tween move_;
};

/// The pop-up, somewhere in the scene, that describes an item of a pack.
class ItemDetailView {
public:
    virtual void SetEquipDetail(const std::string& itemName, const PointerEvent& pointer) = 0;
    virtual void CloseEquip() = 0;

protected:
    ~ItemDetailView() = default;
};

/// An item's icon, whose details are shown while it is pressed. Its node is named like the item.
class ItemDrag : public Component, public PressHandler {
private:
    void OnFirstFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
};
