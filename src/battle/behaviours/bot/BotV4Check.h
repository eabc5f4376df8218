#pragma once

#include "battle/behaviours/bot/BotV4Zone.h"
#include "battle/behaviours/bot/IBotV4Goal.h"

/// Tries the bot's grid, planner, goals and ladder on small maps of text. It needs no battle.
namespace game::BotV4Check {

/// Always applies, with a fixed plan.
class FakeGoal final : public IBotV4Goal {
public:
    Vector2 Target;
    int SafeSteps = 0;
    bool NoTarget = false;

    FakeGoal(std::string name, Vector2 target, int safeSteps = 0);

    std::string_view Name() const override { return _name; }
    bool TryPlan(BotV4Context& context) override;

private:
    std::string _name;
};

/// An upright rectangle, edges included.
class RectArea final : public IBotV4Area {
public:
    Vector2 Center;
    Vector2 Half;

    RectArea(Vector2 center, Vector2 half) : Center(center), Half(half) {}

    bool Contains(Vector2 point) const override;
};

/// An armed, healthy hero on a map of those rows, with no battle.
Ref<BotV4Context> MakeContext(const std::vector<std::string_view>& rows, Vector2 hero,
                              const std::vector<Vector2Int>& threats = {});
/// The same on an open field of 11 by 5 tiles.
Ref<BotV4Context> MakeField(const std::vector<Vector2Int>& threats = {}, Vector2 hero = {0.0f, 2.0f});

/// A line for each check, and then the score.
std::string SelfCheck();

}
