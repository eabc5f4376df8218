#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/core/BattleStats.h"
#include "meta/menu/VisualConfig.h"

#include <string>
#include <vector>

namespace game {

class FeatureConfig;
class IQuestCondition;

}

/// The kinds of conditions under which the main menu shows a popup by itself. Those that remember record the show
/// themselves, so that each popup comes back only when its condition allows it again.
namespace game::PopupShowConditions {

using ICanShow = VisualConfig::PopupShowConfig::ICanShow;

/// Once in so many days of the game clock. The day of the last show is kept on the device, not in the profile.
class ShowByDays final : public ICanShow {
public:
    std::string Key = NewGuid();  ///< Names the device preference, after "ShowByDays_".
    int Days = 1;

    /// The key of its device preference.
    std::string UniqueKey() const;
    bool UpdateShowStatus() override;
    /// Takes a new key, as a copied rule must.
    void FixKey();

private:
    static std::string NewGuid();
};

/// When every condition holds, asked in order up to the first that does not; an empty list always holds.
class List final : public ICanShow {
public:
    std::vector<Ref<ICanShow>> Conditions;

    bool UpdateShowStatus() override;
};

/// When any condition holds, asked in order up to the first that does; an empty list never holds.
class Any final : public ICanShow {
public:
    std::vector<Ref<ICanShow>> Conditions;

    bool UpdateShowStatus() override;
};

/// Right after one of the levels was completed, unless the player was asked already or ever lost a level.
class RateUs final : public ICanShow {
public:
    std::vector<int> Levels;

    bool UpdateShowStatus() override;
};

/// While the quest condition is met; a missing condition always is.
class QuestCondition final : public ICanShow {
public:
    Ref<IQuestCondition> Condition;

    bool UpdateShowStatus() override;
};

/// On coming back from any battle.
class AfterBattle final : public ICanShow {
public:
    bool UpdateShowStatus() override;
};

/// On coming back from a battle of the main chain.
class AfterMainBattle final : public ICanShow {
public:
    bool UpdateShowStatus() override;
};

/// While the server can be reached and the clock is trusted.
class HasInternet final : public ICanShow {
public:
    bool UpdateShowStatus() override;
};

/// On coming back from a battle of this type that ended so, or ended at all with AnyResult.
class LastBattle final : public ICanShow {
public:
    BattleType Type = BattleType::Main;
    bool AnyResult = false;
    BattleStats::Results Result = BattleStats::Results::None;

    bool UpdateShowStatus() override;
};

/// On leaving one of these modes, unless the player left it to open a window.
class ExitFromMode final : public ICanShow {
public:
    std::vector<BattleType> Types;

    bool UpdateShowStatus() override;
};

/// While the feature is unlocked.
class FeatureUnlocked final : public ICanShow {
public:
    Ref<FeatureConfig> Feature;

    bool UpdateShowStatus() override;
};

/// While the first-purchase offer waits to be bought; a running offer shows by itself once, from its level on.
class FirstPurchase final : public ICanShow {
public:
    bool UpdateShowStatus() override;
};

}
