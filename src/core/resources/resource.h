#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/audio/sound_ids.h"
#include "core/tables/class_enum.h"
#include "platform/render/material.h"
#include "platform/scene/node.h"

struct Clip;
struct PlayerPath;
struct SoundClip;
struct Sprite;
struct WaveLayout;

struct AudioObJ {
    DBMusic ID{};
    const SoundClip* audioClip = nullptr;
};

/// The face of a reward card.
struct CardSprite {
    const Sprite* sprite = nullptr;
    ClassEnum::AwaredType awaredType{};
};

/// The marks on the current level's tile.
struct SeleSprite {
    const Sprite *scale = nullptr, *bg = nullptr, *rotate = nullptr, *target = nullptr;
};

struct SkillSprite {
    const Sprite* skillsprite = nullptr;
    ::SkillType SkillType{};
};

/// A flag of the ranking.
struct StateSprite {
    int id = 0;
    std::string name;
    const Sprite* sprite = nullptr;
};

/// What a gun effect looks like where a shot lands.
struct ShotEffects {
    int id = 0;
    Template effect;
};

/// The templates, sprites and sounds that the rules use without knowing how they look. Every scene carries one, which
/// "content/resources.h" fills; when it is created it hands the lists to `ResourceMananger`.
class Resource : public Component {
public:
    /// The current scene's.
    static Resource& Get() { return *resource; }

    /// Lists the template of a kind of panel. `build` adds a `UiBasic` to the node it is given.
    void AddPanel(ClassEnum::UIType kind, std::function<void(Node&)> build);

    // Null, or an empty template, when there is none.
    const Sprite* GetSkillSprite(SkillType type) const;
    Template GetShotEffects(int ID) const;
    const Sprite* GetstateSprite(std::string_view ID) const;

    // ---- For the registry, which finds each by its name ----
    std::vector<AudioObJ> AudioDic;
    std::vector<Template> UIPanelObjs;
    std::vector<Template> WeaponPrefab, ShowWeaponObjs;  ///< In hand and on display, named like `HeroesName`.
    std::vector<const Sprite*> WeaponSprites, SceneSprites, EquipSprites;
    std::vector<const Sprite*> ParShopSprites;  ///< Named by their effect's id.

    // ---- Battle ----
    /// These two turn a layout of the level bundles into nodes and components under the node they are given.
    std::function<void(Node&, const WaveLayout&)> buildWaves;
    std::function<void(Node&, const PlayerPath&)> buildPlayerPath;
    Template playerpefab;
    Template bulletPrefab, HuoJianPrefab;
    Template shoulei, dunpai, huojian, wurenji;  ///< Grenade, shield, rocket launcher and drone.
    Template bulletParsystem;                    ///< The hit effect without a gun effect.
    Template goldBigGore;                        ///< The hit effect of a gold level.
    Template _huojianbaozha_par;                 ///< The blast at the player.
    std::vector<::ShotEffects> ShotEffects;
    std::vector<const Clip*> animationClips;
    std::vector<Material> _Gunmaterials;
    const SoundClip* Npcshot = nullptr;
    const Sprite* shadow = nullptr;
    const Sprite *spnieStart = nullptr, *spnieExit = nullptr;  ///< The ring over an elite.
    const Sprite *_wurenjiBg = nullptr, *_goldjiBg = nullptr;  ///< The banners of drone and gold levels.
    std::vector<SkillSprite> skillSprites;

    // ---- Hub ----
    Template seleLevelPrefab;
    std::array<SeleSprite, 2> seleSprites;  ///< Normal, hard.
    const Sprite *_Wavegold = nullptr, *_WaveUAV = nullptr;
    std::vector<const Sprite*> _gunbg;  ///< By grade - 1.

    // ---- Rewards ----
    std::vector<const Sprite*> boxSprite;       ///< By kind - 1.
    std::vector<const Sprite*> boxBgSprite;     ///< A slot that counts down, and one that is ready.
    std::vector<const Sprite*> ColdDiaSprites;  ///< Gold, diamonds.
    std::vector<CardSprite> cardSprites;
    std::vector<const Sprite*> itemSprite;
    std::vector<StateSprite> RankSprites;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    static inline Ref<Resource> resource;
};
