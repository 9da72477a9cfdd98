#pragma once

#include <array>
#include <string_view>

#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "platform/time/date_time.h"
#include "platform/tween/tween.h"

class Image;
class Text;

/// The hub's three video slots: diamonds, a box and gold, each of which cools down after a claim.
class MainBoxMananger : public Component {
public:
    enum class MainBoxData { Diamond, Box, Gold };

    /// One slot, made from the child of the same index.
    struct BoxComponent {
        Ref<Node> _get_button;
        Ref<Text> _name_text, _time_text;
        Ref<Image> _icon_image;
        Ref<Node> _Button_con, _time_con, _mask;
        MainBoxData mainBoxData{};
        bool isOpen = false;  ///< The icon shows that the slot is ready.
        Tween pulse;
    };

    /// Call it after the tutorial has opened its step: the slot that the step points at is made ready.
    void MStart();
    /// A tap on a slot.
    void GetAward(int index);
    void AdGetAwared(int index);
    void Info();

    /// In seconds.
    int GetCd(int index) const;
    static TimeSpan GetSeconfDiff(std::string_view time);

    int _diamond_cd = 120, _box_cd = 180, _gold_cd = 120;
    int _diamondcount = 30;
    Material shine;  ///< For the gold slot's icon while it is ready.

private:
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void BuildSlot(int index);
    int SecondsSinceClaim(int index) const;
    bool IsReady(int index) const { return SecondsSinceClaim(index) > GetCd(index); }
    void ShowReadiness(BoxComponent& slot, bool ready);
    void ShowSlot(int index);
    void Pay(MainBoxData kind);

    std::array<BoxComponent, 3> dataDic;
    bool _isActivate = false;
};
