#pragma once

#include "battle/behaviours/bot/BotV4Path.h"
#include "battle/behaviours/bot/IBotV4Goal.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

#include <functional>
#include <optional>

namespace game {

class BotV4TableGoal;
class IBotV4Area;

/// Offers the goal its candidates. False: the goal does not apply, whatever was offered.
using BotV4Candidates = std::function<bool(BotV4Context&, BotV4TableGoal&)>;

/// Goes to the nearest of the candidates that can be stood at in safety; to one in a harmful area if there is no other.
class BotV4TableGoal final : public IBotV4Goal {
public:
    struct Settings {
        std::string Name;
        BotV4State State = BotV4State::GoToObjective;
        bool NearestCell = true;  ///< A tile beside the candidate will do.
        int SafeSteps = 0;
        BotV4Candidates Candidates;
        std::function<void(BotV4Context&, BotV4TableGoal&)> AfterCommit;  ///< Optional, as is the next.
        std::function<void()> Forget;
    };

    explicit BotV4TableGoal(Settings settings) : _settings(std::move(settings)) {}

    std::string_view Name() const override { return _settings.Name; }
    bool TryPlan(BotV4Context& context) override;
    void OnNothingReachable() override;

    /// These two are for the Candidates callback. The index is the caller's own, and comes back as BestIndex.
    void Offer(Vector2 point, int index = 0);
    void OfferInZone(const Bounds& bounds, const IBotV4Area& area, int index = 0);
    /// -1 when the last run chose none.
    int BestIndex() const { return _best.Index; }

private:
    struct Choice {
        float SqrDistance = Math::Infinity;
        Vector2 Point;
        int Index = -1;
    };

    int SafeSteps() const;
    void Accept(std::optional<Vector2> stand, int index);
    bool Commit();

    Settings _settings;
    Handle<BotV4Context> _ctx;
    Choice _best;
    Choice _inAreaBest;
    int _offered = 0;
    int _rejected = 0;
};

}
