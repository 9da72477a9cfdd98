#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

/// Works out what a gun does in the player's hands, and decides when a level offers another gun on trial. It lasts for
/// the whole run, and nothing of it is saved.
class WeaponDataMnanger : public Component {
public:
    struct GetGunData {
        int bulletcount = 0;  ///< The size of the magazine.
        float damage = 0;     ///< Of one hit that is not critical.
    };

    /// The level at which a gun on trial, or one that the player does not own, is counted.
    static constexpr int kTrialLevel = 50;

    static WeaponDataMnanger& Get();

    /// With the player's upgrades, talents, equipment and gun effect. `id` must be in the gun table.
    GetGunData M_GetGunData(int id, bool IsTryOut);
    /// Works out the four bonuses anew, and the game manager's.
    void GetEquipInfo();

    // Fractions: 0.25 is +25 %.
    float GetbulletEquipAdd() const { return bulletEquipAdd; }
    float GetdamageEquipAdd() const { return damageEquipAdd; }
    float GetcritEquipAdd() const { return critEquipAdd; }
    float GetParAddPower() const { return ParAddPower; }

    /// Counts a finished level towards the next offer.
    void AddUpWave();
    /// Pauses the level and opens the offer, if one is due after a win or a loss.
    void TrialWeapon(bool Isvictory);
    /// Draws a gun to offer.
    int GetWepaonId() const;
    int GetTrialWeaponId() const { return _trialWeaponId; }
    void SetTrialWeaponId(int id) { _trialWeaponId = id; }

private:
    bool LastOfferIsOld();

    static inline Ref<WeaponDataMnanger> _instance;

    float bulletEquipAdd = 0, damageEquipAdd = 0, critEquipAdd = 0, ParAddPower = 0;
    std::string _trialWeaponTime;  ///< Of the last offer; empty before the first.
    int _addUpWave = 0;
    int _trialWeaponId = 0;
};
