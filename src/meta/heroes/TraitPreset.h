#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

class Hero;
class HeroStatsFromMeta;
class IUnitAction;
class IWeaponConfigModificator;
class Unit;

/// A named bonus that an item, a hero or a pet carries: its stat bonus to the meta-game record, what it does to the
/// battle hero, its tags and its texts. Each kind decides what its stars change.
class TraitPreset : public Asset {
public:
    /// A bonus to the hero's meta-game stats.
    class IStatBonus : public virtual Object {
    public:
        virtual float Value() const = 0;
        virtual void Apply(HeroStatsFromMeta& stats, bool equiped) const = 0;
    };

    std::string Descr;  ///< A text key; empty: the asset name and "Description".
    bool ApplyTraitInPvp = false;
    bool ApplyTraitInTurrhold = false;
    std::vector<std::string> Tags;
    bool OverridePreviousTags = false;  ///< An active trait with it drops the tags gathered before it.
    std::string Caption;                ///< A text key.

    virtual Ref<IStatBonus> GetStatBonus(float stars) const = 0;
    virtual void Apply(Hero& hero, Unit* pet, float stars) const = 0;
    virtual std::string GetDescription(float stars) const = 0;
    virtual std::string GetValueText(float stars) const = 0;

    /// The description at no stars; empty when it cannot be made.
    std::string Description() const;
    /// Descr, or the asset name and "Description".
    std::string DescriptionKey() const;
    /// Whether a preset may act on the battle hero now: always outside battles, and in PvP and clan wars only
    /// when it says so.
    static bool CanApply(bool applyInPvp);
};

/// An item's trait preset: one star configuration a star.
class TraitPresetEquip final : public TraitPreset {
public:
    /// What one star of the trait gives. The getters carry Get, as the kinds are named after what they supply.
    class IStarConfig : public virtual Object {
    public:
        /// The percentage added to the item's base stat while it is worn.
        virtual float GetBaseStat() const { return 0; }
        virtual std::string GetDescription(const std::string& key) const;
        virtual Ref<IStatBonus> GetStatBonus() const { return nullptr; }
        virtual Ref<IUnitAction> OnAddAction() const { return nullptr; }
        virtual const std::vector<Ref<IWeaponConfigModificator>>* GetModificators() const { return nullptr; }
    };

    /// Raises the item's base stat by a percentage.
    class BaseStat final : public IStarConfig {
    public:
        float Value = 0;

        float GetBaseStat() const override { return Value; }
        std::string GetDescription(const std::string& key) const override;
    };

    /// Does something to the battle hero.
    class AddAction final : public IStarConfig {
    public:
        Ref<IUnitAction> Action;
        std::vector<std::string> Params;

        Ref<IUnitAction> OnAddAction() const override { return Action; }
        std::string GetDescription(const std::string& key) const override;
    };

    /// Changes the item's battle weapon, and may do something to the hero.
    class Modificators final : public IStarConfig {
    public:
        Ref<IUnitAction> Action;
        std::vector<Ref<IWeaponConfigModificator>> List;
        std::vector<std::string> Params;

        Ref<IUnitAction> OnAddAction() const override { return Action; }
        const std::vector<Ref<IWeaponConfigModificator>>* GetModificators() const override { return &List; }
        std::string GetDescription(const std::string& key) const override;
    };

    /// A bonus to the meta-game stats.
    class StatBonus final : public IStarConfig {
    public:
        Ref<IStatBonus> Bonus;

        Ref<IStatBonus> GetStatBonus() const override { return Bonus; }
        std::string GetDescription(const std::string& key) const override;
    };

    std::string ValueText;  ///< A text key.
    std::vector<Ref<IStarConfig>> ByStars;

    /// (stars truncated) - 1, later clamped into ByStars.
    static int32_t StarsToIndex(float stars);

    Ref<IStatBonus> GetStatBonus(float stars) const override;
    float GetBaseStatsBonus(float stars) const;
    /// None without an entry or modificators.
    const std::vector<Ref<IWeaponConfigModificator>>* GetModificators(float stars) const;
    void Apply(Hero& hero, Unit* pet, float stars) const override;
    std::string GetDescription(float stars) const override;
    std::string GetValueText(float stars) const override;

private:
    const IStarConfig* Entry(float stars) const;
};

/// A hero's bonus for wearing its favourite weapon.
class TraitPresetFavoriteWeapon final : public TraitPreset {
public:
    Ref<IUnitAction> Action;
    std::vector<Ref<IWeaponConfigModificator>> ConfigModificators;  ///< Put on the favourite weapon.
    std::vector<std::string> Params;

    Ref<IStatBonus> GetStatBonus(float) const override { return nullptr; }
    void Apply(Hero& hero, Unit* pet, float stars) const override;
    std::string GetDescription(float stars) const override;
    std::string GetValueText(float) const override { return {}; }
};

/// A hero's or a pet's trait: the same stat bonus at every star, an action for the hero and one for the pet.
class TraitPresetOwner : public TraitPreset {
public:
    /// Where a value of the description comes from.
    enum class Param { FromAddAction, StringValue, FromStatBonus };

    /// One value of the description.
    struct ParamData {
        TraitPresetOwner::Param Type = Param::StringValue;
        std::string Value;
    };

    Ref<IStatBonus> StatBonus;
    std::vector<ParamData> Params;
    Ref<IUnitAction> OnAddAction;
    Ref<IUnitAction> OnAddPetAction;

    Ref<IStatBonus> GetStatBonus(float) const override { return StatBonus; }
    void Apply(Hero& hero, Unit* pet, float stars) const override;
    std::string GetDescription(float stars) const override;
    std::string GetValueText(float) const override { return {}; }

private:
    std::string ParamText(const ParamData& param) const;
};

/// A hero's trait preset.
class TraitPresetHero final : public TraitPresetOwner {};

/// A pet's trait preset.
class TraitPresetPet final : public TraitPresetOwner {};

}
