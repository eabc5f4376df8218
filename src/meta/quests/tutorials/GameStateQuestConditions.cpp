/*
 * Answers quest conditions from the state of the running game: battle, scene, clocks, resources,
 * tabs, popups and windows. Every IsMet reads its source at the moment of the call and caches
 * nothing, so one object can give different answers from one call to the next. Much of that state
 * is global and needs no player. The conditions on logins and resources need a profile and are not
 * met without one.
 */
#include "meta/quests/tutorials/GameStateQuestConditions.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/behaviours/vocabulary/IUnitSelector.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/unit/Unit.h"
#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/ShopItemConfig.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(QuestConditions::HasActiveBattle, IQuestCondition) {}
DESCRIBE(QuestConditions::LastBattleResult, IQuestCondition) {
    FIELD(Result);
}
DESCRIBE(QuestConditions::ActiveScene, IQuestCondition) {
    FIELD(SceneName);
}
DESCRIBE(QuestConditions::Timescale, IQuestCondition) {
    FIELD(Condition);
}
DESCRIBE(QuestConditions::UnitCondiction, IQuestCondition) {
    FIELD(Unit).Optional();
    FIELD(Condition);
}
DESCRIBE(QuestConditions::HasTimesScaleChange, IQuestCondition) {}
DESCRIBE(QuestConditions::CanStartShopTutorial, IQuestCondition) {
    FIELD(ShopItem).Optional();
}
DESCRIBE(QuestConditions::FeatureUnlocked, IQuestCondition) {
    FIELD(Feature);
}
DESCRIBE(QuestConditions::DaysBetweenLogins, IQuestCondition) {
    FIELD(Days);
}
DESCRIBE(QuestConditions::DateInterval, IQuestCondition) {
    FIELD(From);
    FIELD(To);
    FIELD(Trusted);
    FIELD(ServerTime);
}
DESCRIBE(QuestConditions::ResouresCount, IQuestCondition) {
    FIELD(Resources);
    FIELD(Count);
}
DESCRIBE(QuestConditions::IsResourceCheater, IQuestCondition) {}
DESCRIBE(QuestConditions::IsValidGemsConsumption, IQuestCondition) {}
DESCRIBE(QuestConditions::IsValidGoldConsumption, IQuestCondition) {}
DESCRIBE(QuestConditions::IsValidResourcesConsumption, IQuestCondition) {}
DESCRIBE(QuestConditions::MainMenuActiveTab, IQuestCondition) {
    FIELD(ActiveTab);
}
DESCRIBE(QuestConditions::HasPopups, IQuestCondition) {
    FIELD(Has);
}
DESCRIBE(QuestConditions::PopupsCount, IQuestCondition) {
    FIELD(Condition);
}
DESCRIBE(QuestConditions::ModalWindowActive, IQuestCondition) {
    FIELD(Name);
}
DESCRIBE(QuestConditions::ShowPopupsNotLocked, IQuestCondition) {}

namespace QuestConditions {

namespace {

// Gives the resource checks below a profile, since they derive from IQuestCondition directly. The
// pointer does not own the profile and is null when there is no current player, so callers test it
// first.
PlayerProfile* Current() {
    return IGetCurrentPlayer::Profile().Get();
}

}

bool HasActiveBattle::IsMet() const {
    return static_cast<bool>(Battle::Active);
}

bool LastBattleResult::IsMet() const {
    // With no battle result recorded the condition is not met, even when Result is left at its
    // default of None.
    const Ref<BattleResult>& last = Game::LastBattleResult();
    return last && last->Results == Result;
}

bool ActiveScene::IsMet() const {
    return Scenes::CurrentName() == SceneName;
}

bool Timescale::IsMet() const {
    return Condition.IsMet(Time::Scale());
}

bool UnitCondiction::IsMet() const {
    if (!Unit || !Condition) {
        return false;
    }
    // Empty handles are skipped and the first live unit settles the answer. For an empty handle,
    // then A, then B, only A is tested, and B is not tried even if A fails. The type is qualified
    // because the field Unit hides its name here.
    for (const Handle<game::Unit>& unit : Unit->GetUnits()) {
        if (unit) {
            return Condition->IsMet(*unit);
        }
    }
    return false;
}

bool CanStartShopTutorial::IsMet() const {
    // Each link is tested before the next is followed, so an item without a price is simply not
    // met.
    return ShopItem && ShopItem->Price && ShopItem->Price->CanBuy();
}

bool HasTimesScaleChange::IsMet() const {
    return Game::Time().HasScaleChange();
}

bool FeatureUnlocked::IsMet() const {
    return Feature && Feature->IsUnlocked();
}

bool DaysBetweenLogins::IsMet() const {
    PlayerProfile* profile = Profile();
    // Compares a difference of day numbers: a login on day 12 after one on day 9 gives 3, and two
    // logins on the same day give 0.
    return profile && Days.IsMet(profile->Time().LoginDay() - profile->Time().PreviousLoginDay());
}

bool DateInterval::IsMet() const {
    // When Trusted is set, an untrusted clock fails the condition before the interval is looked
    // at. When it is not set, the clock's state is ignored.
    if (Trusted && !TimeComponent::IsTrusted()) {
        return false;
    }
    const int32_t now = ServerTime ? TimeComponent::TimestampWithUtcOffset() : TimeComponent::Timestamp();
    // Both ends count: with From 100 and To 200, the times 100 and 200 are met and 201 is not. If
    // From is later than To, no time is met.
    return From <= now && now <= To;
}

bool ResouresCount::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    int sum = 0;
    for (const Ref<MetaResourceConfig>& resource : Resources) {
        // Counts are added across kinds, so 30 of one and 12 of another compare as 42. A resource
        // listed twice is counted twice, and an empty list compares 0 with Count.
        sum += profile->Resources().GetResourceCount(resource.Get());
    }
    return Count.IsMet(sum);
}

bool IsResourceCheater::IsMet() const {
    PlayerProfile* profile = Current();
    return profile && profile->Resources().IsCheater();
}

bool IsValidGemsConsumption::IsMet() const {
    PlayerProfile* profile = Current();
    return profile && profile->Resources().IsValidGemsConsumption();
}

bool IsValidGoldConsumption::IsMet() const {
    PlayerProfile* profile = Current();
    return profile && profile->Resources().IsValidGoldConsumption();
}

bool IsValidResourcesConsumption::IsMet() const {
    PlayerProfile* profile = Current();
    return profile && profile->Resources().GetResourceExcess().empty();
}

bool MainMenuActiveTab::IsMet() const {
    return ActiveTab == TabSelector::LastIndex;
}

bool HasPopups::IsMet() const {
    // Comparing the two flags lets one condition ask either way: Has false is met with no popups
    // open, Has true with one or more.
    return Has == (UI::PopupsCount() > 0);
}

bool PopupsCount::IsMet() const {
    return Condition.IsMet(UI::PopupsCount());
}

bool ModalWindowActive::IsMet() const {
    const Handle<ModalWindow> top = ModalWindow::Active();
    // An unset Name asks for "no window open", so it is met here and fails below as soon as any
    // window is active.
    if (!top) {
        return !Name.has_value();
    }
    // The name compared is that of the window's scene object. Has_value is tested first because an
    // unset optional must not be dereferenced.
    return Name.has_value() && *Name == top->GetSceneObject().Name();
}

bool ShowPopupsNotLocked::IsMet() const {
    return !UI::ShowPopupsLocked();
}

}

}
