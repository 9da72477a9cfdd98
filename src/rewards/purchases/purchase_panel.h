#pragma once

#include <string_view>

#include "core/panels/ui_basic.h"

class ParticleSystem;

/// After a pack was bought: five coloured lights fly to where its kinds of reward are kept on the hub.
class PurchasingShowPanel : public UiBasic {
public:
    using UiBasic::Info;
    /// Starts the show, which is the same for every pack.
    void Info(std::string_view id);
    void WaitInfo() override;
    /// Also destroys the panel.
    void Close() override;

    Template effect;  ///< One light, at a tenth of its size. Its root emitter takes the colour.
    Ref<ParticleSystem> _opne_par;
    Ref<Node> _Gold_pos, _Dia_pos, _Box_pos, _Weapon_pos, _Euqip_pos;

    Color gold = Color::Bytes(255, 236, 90);
    Color dia = Color::Bytes(255, 110, 90);
    Color weapon = Color::Bytes(217, 166, 68);
    Color euqip = Color::Bytes(114, 217, 68);
    Color box = Color::Bytes(209, 124, 255);

private:
    void Launch(float x, Color color, const Node& target);
    Routine CloseAfterFlight();
};
