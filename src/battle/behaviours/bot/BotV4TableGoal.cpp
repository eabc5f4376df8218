/*
 * Runs a goal whose candidates come from a callback. TryPlan clears the last run and calls
 * Candidates, which feeds points to Offer or OfferInZone; both end in Accept, which keeps the
 * nearest safe stand on clear ground apart from the nearest in a harmful area. Commit then plans
 * the move to the winner.
 */
#include "battle/behaviours/bot/BotV4TableGoal.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Log.h"
#include "battle/behaviours/bot/BotV4Tune.h"

namespace game {

bool BotV4TableGoal::TryPlan(BotV4Context& context) {
    // The offers read the context from here, so it must be set before Candidates runs.
    _ctx = context;
    _best = {};
    _inAreaBest = {};
    _offered = 0;
    _rejected = 0;
    if (!_settings.Candidates(context, *this) || !Commit()) {
        return false;
    }
    if (_settings.AfterCommit) {
        _settings.AfterCommit(context, *this);
    }
    return true;
}

void BotV4TableGoal::OnNothingReachable() {
    if (_settings.Forget) {
        _settings.Forget();
    }
}

void BotV4TableGoal::Offer(Vector2 point, int index) {
    const BotV4Grid& grid = *_ctx->Grid;
    // With NearestCell off the point itself must be standable. Otherwise an empty stand is passed
    // on, so that it still counts as offered and rejected.
    const bool isOutOfReach = !_settings.NearestCell && !grid.IsStandable(point);
    Accept(isOutOfReach ? std::nullopt : grid.TryApproach(point), index);
}

void BotV4TableGoal::OfferInZone(const Bounds& bounds, const IBotV4Area& area, int index) {
    Accept(_ctx->Grid->TryDeepestStand(bounds, area), index);
}

int BotV4TableGoal::SafeSteps() const {
    return BotV4Tune::SafeStepsFor(_settings.SafeSteps, _ctx->Wounded);
}

void BotV4TableGoal::Accept(std::optional<Vector2> stand, int index) {
    ++_offered;
    if (!stand || _ctx->Danger->IsDangerous(*_ctx->Grid, *stand, SafeSteps())) {
        ++_rejected;
        return;
    }
    Choice& rival = BotV4Danger::InHarmfulArea(_ctx->Battle.Get(), *stand) ? _inAreaBest : _best;
    const float sqrDistance = (*stand - _ctx->HeroPos).SqrMagnitude();
    // The comparison is strict, so the first offered wins a tie.
    if (sqrDistance < rival.SqrDistance) {
        rival = {sqrDistance, *stand, index};
    }
}

bool BotV4TableGoal::Commit() {
    // The index doubles as the sign of a choice, so callers must offer indices of 0 or more.
    // Copying into _best lets BestIndex report this candidate too.
    if (_best.Index < 0 && _inAreaBest.Index >= 0) {
        _best = _inAreaBest;
        BotV4Log::Refuse("[{0}] чистых кандидатов нет, берём в вредной зоне: target={1:F1}", Name(), _best.Point);
    }
    if (_best.Index < 0) {
        if (_offered > 0) {
            BotV4Log::Refuse("[{0}] refuse: cand={1} отбраковано={2}", Name(), _offered, _rejected);
        }
        return false;
    }
    BotV4Log::Decision("[{0}] pick: target={1:F1} d={2:F1} (из {3})", Name(), _best.Point, std::sqrt(_best.SqrDistance),
                       _offered);
    _ctx->PlanMove(_settings.State, _best.Point, SafeSteps());
    return true;
}

}
