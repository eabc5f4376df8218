#pragma once

#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"

namespace game {

class HeroConfig;
class PetConfig;

namespace Achievements {

/// Copies of a pet received.
class CollectedPet final : public IAchievementData {
public:
    Ref<PetConfig> Config;
    int Amount = 0;
};

/// A pet's level went up to Level.
class PetLevelUpgraded final : public IAchievementData {
public:
    Ref<PetConfig> Pet;
    int Level = 0;
};

/// Copies of a hero received.
class CollectedHero final : public IAchievementData {
public:
    Ref<HeroConfig> Config;
    int Amount = 0;
};

/// A hero's level went up to Level.
class HeroLevelUpgraded final : public IAchievementData {
public:
    Ref<HeroConfig> Hero;
    int Level = 0;
};

/// The evolve tree gained a level.
class EvolveUpgraded final : public IAchievementData {};

/// The highest level of one pet, or of any when unset.
class UpgradePetLevel final : public IAchievementType {
public:
    Ref<PetConfig> Pet;

    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// The highest level of one hero, or of any when unset.
class UpgradeHeroLevel final : public IAchievementType {
public:
    Ref<HeroConfig> Hero;

    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Owning one pet, or any when unset; starts from the collection.
class HasPet final : public IAchievementType, public IAchievementInitializer {
public:
    Ref<PetConfig> Pet;

    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
    void Initialize(Achievement& achievement, PlayerProfile& profile) const override;
};

/// Owning one hero, or any when unset; starts from the collection.
class HasHero final : public IAchievementType, public IAchievementInitializer {
public:
    Ref<HeroConfig> Hero;

    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
    void Initialize(Achievement& achievement, PlayerProfile& profile) const override;
};

/// Evolve levels gained.
class EvolveAddUpgrade final : public IAchievementType {
public:
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

}

}
