#pragma once

#include "engine/object/Object.h"

#include <string_view>

namespace game {

class BotV4Context;

/// One rung of the ladder by which the bot decides.
class IBotV4Goal : public virtual Object {
public:
    /// The rule's name in plans, logs and statistics. It lives as long as the goal.
    virtual std::string_view Name() const = 0;
    /// True when the goal applies: it has then set the state, and a target unless the hero is to stand still.
    virtual bool TryPlan(BotV4Context& context) = 0;
    /// The ladder found nothing to do, or the bot is stuck.
    virtual void OnNothingReachable() {}
};

}
