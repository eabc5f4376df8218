#pragma once

#include "battle/runtime/core/BattleStats.h"
#include "core/math/Comparator.h"
#include "meta/quests/tutorials/QuestConditionWithPlayerProfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class FeatureConfig;
class IUnitCondition;
class MetaResourceConfig;
class ShopItemConfig;

namespace UnitSelectors {

class IUnitSelector;

}

namespace QuestConditions {

/// A battle is running.
class HasActiveBattle final : public IQuestCondition {
public:
    bool IsMet() const override;
};

/// The last battle ended with this result.
class LastBattleResult final : public IQuestCondition {
public:
    BattleStats::Results Result = BattleStats::Results::None;

    bool IsMet() const override;
};

/// The engine's scene has this name.
class ActiveScene final : public IQuestCondition {
public:
    std::string SceneName;

    bool IsMet() const override;
};

/// The engine's time scale meets the comparator.
class Timescale final : public IQuestCondition {
public:
    ComparatorFloat Condition;

    bool IsMet() const override;
};

/// The condition holds for the first unit that the selector picks in the running battle; never without a unit.
class UnitCondiction final : public IQuestCondition {
public:
    Ref<UnitSelectors::IUnitSelector> Unit;
    Ref<IUnitCondition> Condition;

    bool IsMet() const override;
};

/// The game clock's time scale has been changed.
class HasTimesScaleChange final : public IQuestCondition {
public:
    bool IsMet() const override;
};

class FeatureUnlocked final : public IQuestCondition {
public:
    Ref<FeatureConfig> Feature;

    bool IsMet() const override;
};

/// The days between this login and the one before.
class DaysBetweenLogins final : public QuestConditionWithPlayerProfile {
public:
    ComparatorInt Days;

    bool IsMet() const override;
};

/// The clock, in unix seconds, lies within From and To, both included. Trusted asks for a trusted clock; ServerTime
/// reads the server time with the player's offset.
class DateInterval final : public QuestConditionWithPlayerProfile {
public:
    int32_t From = 0;
    int32_t To = 0;
    bool Trusted = false;
    bool ServerTime = false;

    bool IsMet() const override;
};

/// The sum of the listed resources held.
class ResouresCount final : public QuestConditionWithPlayerProfile {
public:
    std::vector<Ref<MetaResourceConfig>> Resources;
    ComparatorInt Count;

    bool IsMet() const override;
};

class IsResourceCheater final : public IQuestCondition {
public:
    bool IsMet() const override;
};

class IsValidGemsConsumption final : public IQuestCondition {
public:
    bool IsMet() const override;
};

class IsValidGoldConsumption final : public IQuestCondition {
public:
    bool IsMet() const override;
};

/// No resource has been spent beyond what was received.
class IsValidResourcesConsumption final : public IQuestCondition {
public:
    bool IsMet() const override;
};

/// The shop item's price can be paid now; never without an item or a price.
class CanStartShopTutorial final : public IQuestCondition {
public:
    Ref<ShopItemConfig> ShopItem;

    bool IsMet() const override;
};

/// The main menu's last selected tab.
class MainMenuActiveTab final : public IQuestCondition {
public:
    int32_t ActiveTab = 0;

    bool IsMet() const override;
};

/// Whether popups are open equals Has.
class HasPopups final : public IQuestCondition {
public:
    bool Has = false;

    bool IsMet() const override;
};

class PopupsCount final : public IQuestCondition {
public:
    ComparatorInt Condition;

    bool IsMet() const override;
};

/// The top-most modal window has this name; with none open, only an unset name is met.
class ModalWindowActive final : public IQuestCondition {
public:
    std::optional<std::string> Name;

    bool IsMet() const override;
};

class ShowPopupsNotLocked final : public IQuestCondition {
public:
    bool IsMet() const override;
};

}

}
