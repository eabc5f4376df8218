/*
 * Works out the answers behind a feature gate: whether an unlock condition holds, and which
 * caption or icon the active cascade supplies. The descriptions list the authored fields; the
 * IsAvailable bodies then read the current player's profile, a delegate or other conditions, and
 * keep nothing between calls. All, Any and Not hold further conditions, so one call may walk a
 * whole tree. The checks that fetch the profile here answer false when there is none.
 */
#include "meta/gates/FeatureConditions.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/AlternativeModesComponent.h"
#include "meta/events/buttons/IEventActiveDelegate.h"
#include "meta/events/buttons/IEventAvailableDelegate.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/grand_kickoff/GrandKickoffActivatorComponent.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/tutorials/QuestsComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(FeatureConfig::ByLevel, FeatureConfig::ICondition) {
    FIELD(Level);
    type.Shorthand("Level");
}

DESCRIBE(FeatureConfig::OnLevel, FeatureConfig::ICondition) {
    FIELD(Level);
    type.Shorthand("Level");
}

DESCRIBE(FeatureConfig::QuestCondition, FeatureConfig::ICondition) {
    FIELD(Condition).Optional();
}

DESCRIBE(FeatureConfig::All, FeatureConfig::ICondition) {
    FIELD(Conditions);
}

DESCRIBE(FeatureConfig::Any, FeatureConfig::ICondition) {
    FIELD(Conditions);
}

DESCRIBE(FeatureConfig::Not, FeatureConfig::ICondition) {
    FIELD(Condition);
}

DESCRIBE(FeatureConfig::EventAvailable, FeatureConfig::ICondition) {
    FIELD(Event).Optional();
}
DESCRIBE(FeatureConfig::EventActive, FeatureConfig::ICondition) {
    FIELD(Event).Optional();
}
DESCRIBE(FeatureConfig::ByTutorial, FeatureConfig::ICondition) {
    FIELD(Tutorial);
}
DESCRIBE(FeatureConfig::NoEmail, FeatureConfig::ICondition) {}

DESCRIBE(FeatureConfig::DaysFromCreation, FeatureConfig::ICondition) {
    FIELD(Days);
    type.Shorthand("Days");
}

DESCRIBE(FeatureConfig::AlternativeModesUnlocked, FeatureConfig::ICondition) {}
DESCRIBE(FeatureConfig::HasPet, FeatureConfig::ICondition) {}

DESCRIBE(FeatureConfig::HeroesCount, FeatureConfig::ICondition) {
    FIELD(Count);
}

DESCRIBE(FeatureConfig::GrandKickoffUnlocked, FeatureConfig::ICondition) {
    FIELD(Feature);
}

DESCRIBE(FeatureConfig::NonProductionBuild, FeatureConfig::ICondition) {}
DESCRIBE(FeatureConfig::ActiveCascadeCaption, FeatureConfig::IGetCaption) {}

DESCRIBE(FeatureConfig::SelectIcon, FeatureConfig::IGetIcon) {
    FIELD(Icon);
}

DESCRIBE(FeatureConfig::ActiveCascadeIcon, FeatureConfig::IGetIcon) {}

namespace {

constexpr int32_t SecondsInDay = 86400;

// The pointer is borrowed for the length of one check. It is fetched again at each check, so a
// change of current player counts from the next one.
PlayerProfile* CurrentProfile() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile.Get() : nullptr;
}

/// The level of the main campaign that is played next; 0 without a profile.
int32_t MainCampaignLevel() {
    PlayerProfile* profile = CurrentProfile();
    return profile ? profile->MainChain().Level() : 0;
}

}

bool FeatureConfig::ByLevel::IsAvailable() const {
    // Strictly above: with Level 5 the condition first holds at level 6, the number
    // FeatureConfig::UnlockLevel reports as Level + 1. The two have to change together.
    return CurrentProfile() && MainCampaignLevel() > Level;
}

bool FeatureConfig::OnLevel::IsAvailable() const {
    // The profile test is needed because MainCampaignLevel gives 0 without a profile, which would
    // equal the default Level of 0 and make the condition hold.
    return CurrentProfile() && MainCampaignLevel() == Level;
}

bool FeatureConfig::QuestCondition::IsAvailable() const {
    return QuestConditionChecker::IsMetSafe(Condition.Get());
}

bool FeatureConfig::All::IsAvailable() const {
    // A null entry counts as met, so it cannot block the others. A list with one null entry is
    // therefore available here but not in Any.
    return std::all_of(Conditions.begin(), Conditions.end(),
                       [](const Ref<ICondition>& condition) { return !condition || condition->IsAvailable(); });
}

bool FeatureConfig::Any::IsAvailable() const {
    // A null entry is passed over; counted as met, it would open the gate whatever the other
    // entries say.
    return std::any_of(Conditions.begin(), Conditions.end(),
                       [](const Ref<ICondition>& condition) { return condition && condition->IsAvailable(); });
}

/// A missing inner condition is no condition, which is always met, as in All.
bool FeatureConfig::Not::IsAvailable() const {
    return Condition && !Condition->IsAvailable();
}

bool FeatureConfig::EventAvailable::IsAvailable() const {
    return Event && Event->IsAvailable();
}

bool FeatureConfig::EventActive::IsAvailable() const {
    return Event && Event->IsActive();
}

bool FeatureConfig::ByTutorial::IsAvailable() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && profile->Quests().IsTutorialCompleted(Tutorial->Name());
}

bool FeatureConfig::NoEmail::IsAvailable() const {
    PlayerProfile* profile = CurrentProfile();
    // Without a profile the answer is false, so an unknown address is not taken for an
    // unregistered one.
    return profile && profile->Prefs().Email().empty();
}

bool FeatureConfig::DaysFromCreation::IsAvailable() const {
    PlayerProfile* profile = CurrentProfile();
    if (!profile) {
        return false;
    }
    const TimeComponent& time = profile->Time();
    // Both sides are computed in 64 bits: from 24,856 days on, the product in seconds no longer
    // fits in 32. The comparison is strict, so with Days 2 an age of exactly 172,800 seconds is
    // not enough and 172,801 is.
    return int64_t{Days} * SecondsInDay < int64_t{time.Timestamp()} - time.CreateTimestamp();
}

bool FeatureConfig::AlternativeModesUnlocked::IsAvailable() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->AlternativeModes().Config()) {
        return false;
    }
    for (const Ref<IAlternativeModeInfo>& info : profile->AlternativeModes().Config()->Modes) {
        const FeatureConfig* feature = info ? info->Feature() : nullptr;
        // Asks the mode's whole gate, so a disabled feature does not count and one already marked
        // as shown does. A mode without a feature is passed over.
        if (feature && feature->IsUnlocked()) {
            return true;
        }
    }
    return false;
}

bool FeatureConfig::HasPet::IsAvailable() const {
    PlayerProfile* profile = CurrentProfile();
    return profile && !profile->Pets().Collection().empty();
}

bool FeatureConfig::HeroesCount::IsAvailable() const {
    PlayerProfile* profile = CurrentProfile();
    // A player without heroes still reaches the comparison, with 0, so the authored count decides;
    // a missing profile fails before it.
    return profile && Count.IsMet(static_cast<int>(profile->Heroes().Collection().size()));
}

bool FeatureConfig::GrandKickoffUnlocked::IsAvailable() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && Feature && profile->GrandKickoffActivator().IsEventUnlocked(*Feature);
}

std::string FeatureConfig::ActiveCascadeCaption::GetCaption() const {
    const CascadeComponent* cascade = CascadeComponent::Current();
    // Without a cascade or a variant the text is empty, which FeatureConfig::Caption takes as no
    // override and replaces with the text of the asset's name.
    const Ref<CascadeTypeConfig> variant = cascade ? cascade->TypeConfig() : nullptr;
    return variant ? Localized(variant->Title) : std::string();
}

Ref<Sprite> FeatureConfig::ActiveCascadeIcon::GetIcon() const {
    const CascadeComponent* cascade = CascadeComponent::Current();
    const Ref<CascadeTypeConfig> variant = cascade ? cascade->TypeConfig() : nullptr;
    // A null icon is a valid answer: the unlock popup then hides its image.
    return variant ? variant->Icon : nullptr;
}

}
