/*
 * Turns reports about pets, heroes and the evolve tree into achievement progress. GetChange looks
 * for the one record class its type understands and converts it to a number; a failed cast gives a
 * null pointer and a change of 0. The types hold only their configured filter, while progress
 * lives in Achievement::Value. The two ownership types also search the player's collection in
 * Initialize, since something owned beforehand would otherwise have to be received again to count.
 */
#include "meta/quests/achievements/CollectionAchievements.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementRecordCast.h"

#include <algorithm>

namespace game {

DESCRIBE(Achievements::CollectedPet, IAchievementData) {
    FIELD(Config).Optional();
    FIELD(Amount);
}
DESCRIBE(Achievements::PetLevelUpgraded, IAchievementData) {
    FIELD(Pet).Optional();
    FIELD(Level);
}
DESCRIBE(Achievements::CollectedHero, IAchievementData) {
    FIELD(Config).Optional();
    FIELD(Amount);
}
DESCRIBE(Achievements::HeroLevelUpgraded, IAchievementData) {
    FIELD(Hero).Optional();
    FIELD(Level);
}
DESCRIBE(Achievements::EvolveUpgraded, IAchievementData) {}
DESCRIBE(Achievements::UpgradePetLevel, IAchievementType) {
    FIELD(Pet).Optional();
}
DESCRIBE(Achievements::UpgradeHeroLevel, IAchievementType) {
    FIELD(Hero).Optional();
}
DESCRIBE(Achievements::HasPet, IAchievementType) {
    FIELD(Pet).Optional();
}
DESCRIBE(Achievements::HasHero, IAchievementType) {
    FIELD(Hero).Optional();
}
DESCRIBE(Achievements::EvolveAddUpgrade, IAchievementType) {}

namespace Achievements {

namespace {

/// An unset configured reference matches any.
template <class T>
bool Matches(const Ref<T>& configured, const Ref<T>& reported) {
    // The wildcard works one way only: a configured pet or hero does not match a report whose
    // reference is unset.
    return !configured || configured == reported;
}

}

bool UpgradePetLevel::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<UpgradePetLevel>(other);
    // Compares the references directly instead of through Matches, so "any pet" equals only
    // another "any pet", not a type set to a particular one.
    return same && same->Pet == Pet;
}

float UpgradePetLevel::GetChange(const IAchievementData& record) const {
    const auto* upgraded = RecordAs<PetLevelUpgraded>(record);
    // Gives the level reached, not a step of 1, because Change() is Max: reports of 4 and then 7
    // return 4 and 7, and adding them up would be wrong.
    return upgraded && Matches(Pet, upgraded->Pet) ? static_cast<float>(upgraded->Level) : 0.0f;
}

bool UpgradeHeroLevel::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<UpgradeHeroLevel>(other);
    return same && same->Hero == Hero;
}

float UpgradeHeroLevel::GetChange(const IAchievementData& record) const {
    const auto* upgraded = RecordAs<HeroLevelUpgraded>(record);
    return upgraded && Matches(Hero, upgraded->Hero) ? static_cast<float>(upgraded->Level) : 0.0f;
}

bool HasPet::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<HasPet>(other);
    return same && same->Pet == Pet;
}

float HasPet::GetChange(const IAchievementData& record) const {
    const auto* collected = RecordAs<CollectedPet>(record);
    if (!collected || !Matches(Pet, collected->Config)) {
        return 0.0f;
    }
    // Ownership is yes or no, so an amount of 3 still gives 1, and an amount of 0 gives 0.
    return collected->Amount >= 1 ? 1.0f : 0.0f;
}

/// A pet already owned counts at once.
void HasPet::Initialize(Achievement& achievement, PlayerProfile& profile) const {
    const auto owned = [this](const Ref<PetItem>& pet) { return Matches(Pet, pet->GetConfig()); };
    // An empty collection finds nothing and leaves Value untouched, even when Pet is unset.
    if (std::ranges::any_of(profile.Pets().Collection(), owned)) {
        // Assigned rather than added, so several matching pets, or a second call, still leave 1.
        achievement.Value = 1.0f;
    }
}

bool HasHero::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<HasHero>(other);
    return same && same->Hero == Hero;
}

float HasHero::GetChange(const IAchievementData& record) const {
    const auto* collected = RecordAs<CollectedHero>(record);
    if (!collected || !Matches(Hero, collected->Config)) {
        return 0.0f;
    }
    return collected->Amount >= 1 ? 1.0f : 0.0f;
}

/// A hero already owned counts at once.
void HasHero::Initialize(Achievement& achievement, PlayerProfile& profile) const {
    const auto owned = [this](const Ref<HeroItem>& hero) { return Matches(Hero, hero->Config()); };
    // Uses the same Matches rule as GetChange, so the starting value and later reports agree on
    // which heroes count.
    if (std::ranges::any_of(profile.Heroes().Collection(), owned)) {
        achievement.Value = 1.0f;
    }
}

bool EvolveAddUpgrade::IsEqual(const IAchievementType* other) const {
    // There are no settings to compare, so two objects of this class are equal.
    return SameClass<EvolveAddUpgrade>(other) != nullptr;
}

float EvolveAddUpgrade::GetChange(const IAchievementData& record) const {
    return OneFor<EvolveUpgraded>(record);
}

}

}
