#pragma once

#include <string>
#include <string_view>

namespace game {

/// How the bot has planned in the current run. Times are in seconds.
class BotStats {
public:
    static inline int Repicks = 0;
    static inline int DangerForces = 0;  ///< Plans that the reactor asked for.
    static inline float PlanAge = 0.0f;
    static inline float PlanTimeSum = 0.0f;
    static inline float DangerInterruptAgeSum = 0.0f;
    static inline float EnemyDistSum = 0.0f;
    static inline int EnemyDistSamples = 0;
    static inline int FleeRepicks = 0;
    static inline int Flapped = 0;  ///< Returns to the rule before last.
    static inline std::string PrevRule;
    static inline std::string PrevPrevRule;

    static void Reset();
    static void Tick(float time) { PlanAge += time; }
    static void OnDangerForce();
    static void OnRepick();
    static void OnPlan(std::string_view rule, bool isFlight, float nearestEnemyDistance);
    static std::string Summary();
};

}
