#pragma once

#include "engine/object/Handle.h"

namespace game {

class AchievementsComponent;
class Battle;
class BattleStats;
class EquipComponent;

/// Hands a finished battle's statistics to the achievements, one record each, in a fixed order; the records that
/// only a victory earns come last.
class BattleAchievementsReport {
public:
    BattleAchievementsReport(AchievementsComponent& achievements, const EquipComponent& equipment);

    void Report(Battle& battle);

private:
    void ReportDrops(const BattleStats& stats);
    void ReportKills(const BattleStats& stats);
    void ReportDamageAndDeaths(const BattleStats& stats);
    void ReportHeal(Battle& battle, const BattleStats& stats);
    void ReportStatistics(const BattleStats& stats);
    void ReportVictory(Battle& battle, const BattleStats& stats);
    void ReportBareClasses();

    AchievementsComponent& _achievements;
    const EquipComponent& _equipment;
};

}
