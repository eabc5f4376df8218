/*
 * Ranks the drops of the battle by tier and walking distance, and plans a move to a place from
 * which the best one can be collected. TryPlan first checks that the hero is out of danger, then
 * refills Candidates; TryTake lets FindBest choose among them and hands the approach to the
 * context. The counts of refused drops serve only the log. Tiers found by name stay in one shared
 * cache until a reset.
 */
#include "battle/behaviours/bot/BotV4LootGoal.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Log.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/behaviours/level/ObjectiveRegistries.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/effects/DropKinds.h"
#include "engine/object/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <unordered_map>

namespace game {

namespace {

constexpr std::string_view CurrencyNameParts[] = {"Gold", "Gem", "Coin", "Money"};
constexpr std::string_view MagnetNamePart = "Magnet";

// The name of the first drop seen with an item config sets the entry; later drops with that config
// take the same tier whatever their names.
std::unordered_map<Handle<DropItemConfig>, int> tierCache;

// The search is case-sensitive and currency goes first, so a name like "GoldMagnet" is ignored,
// not taken for a magnet.
int TierByName(std::string_view name) {
    for (const std::string_view part : CurrencyNameParts) {
        if (name.find(part) != name.npos) {
            return BotV4LootGoal::IgnoredTier;
        }
    }
    return name.find(MagnetNamePart) != name.npos ? BotV4LootGoal::MagnetTier : BotV4LootGoal::PlainTier;
}

int LootMargin(const BotV4Context& context) {
    return BotV4Tune::SafeStepsFor(BotV4Tune::LootSafeSteps, context.Wounded);
}

/// Where to stand to collect a drop in safety; without such a place, the reason is counted.
std::optional<Vector2> FindApproach(const BotV4Context& context, Vector2 drop, BotV4LootGoal::Refusals& refusals) {
    // The first failed test ends the checks, so each refused drop raises just one counter.
    if (BotV4Danger::InHarmfulArea(context.Battle.Get(), drop)) {
        ++refusals.InArea;
        return std::nullopt;
    }
    const std::optional<Vector2> approach = context.Grid->TryApproach(drop);
    if (!approach) {
        ++refusals.NoApproach;
    } else if (context.Danger->IsDangerous(*context.Grid, *approach, LootMargin(context))) {
        ++refusals.Dangerous;
    } else if (Vector2::Distance(*approach, drop) > context.CollectRange) {
        ++refusals.OutOfRange;
    } else {
        return approach;
    }
    return std::nullopt;
}

}

ON_RESET {
    tierCache.clear();
}

std::string BotV4LootGoal::Refusals::ToString() const {
    std::string nearest;
    if (FarOff > 0) {
        nearest = " ближайший_далёкий=";
        nearest += NearestFar == BotV4Grid::Unreached ? "недостижим" : std::to_string(NearestFar);
    }
    return FormatInvariant("далеко={0} хуже={1} в_зоне={2} без_подхода={3}", FarOff, Worse, InArea, NoApproach) +
           FormatInvariant(" под_ударом={0} вне_радиуса={1}{2}", Dangerous, OutOfRange, nearest);
}

int BotV4LootGoal::TierOf(const BotV4Context& context, const Drop& drop) {
    if (Is<DropHealth>(drop)) {
        return context.HeroHealth >= context.HeroMaxHealth ? IgnoredTier : HealthTier;
    }
    if (!drop.Item) {
        return PlainTier;
    }
    // Asked before the cache and not stored in it, so a change in the registry counts at once. An
    // item that a goal wants is fetched even if its name reads as currency.
    if (ObjectiveRegistries::GoalDrops::Contains(drop.Item)) {
        return GoalTier;
    }
    const auto [entry, isNew] = tierCache.try_emplace(drop.Item);
    // A new entry starts as 0, which is MagnetTier, so it must be overwritten at once.
    if (isNew) {
        entry->second = TierByName(drop.GetSceneObject().Name());
    }
    return entry->second;
}

bool BotV4LootGoal::TryPlan(BotV4Context& context) {
    if (context.Danger->StepsNear(*context.Grid, context.HeroPos) < LootMargin(context)) {
        BotV4Log::Refuse("[Collect] refuse: сами под ударом — лут подождёт");
        return false;
    }
    Candidates.clear();
    for (const Handle<Drop>& drop : context.Battle->Drops) {
        const int tier = drop && !drop->IsCollected ? TierOf(context, *drop) : IgnoredTier;
        if (tier != IgnoredTier) {
            Candidates.push_back({drop->GetTransform().Position2D(), tier});
        }
    }
    return TryTake(context);
}

bool BotV4LootGoal::TryTake(BotV4Context& context) {
    Refusals refusals;
    const std::optional<Pick> best = FindBest(context, refusals);
    if (!best) {
        if (!Candidates.empty()) {
            BotV4Log::Refuse("[Collect] refuse: drops={0} герой={1:F1} {2}", Candidates.size(), context.HeroPos,
                             refusals);
        }
        return false;
    }
    PickedTier = best->Tier;
    BotV4Log::Decision("[Collect] pick: target={0:F1} tier={1} шагов={2} герой={3:F1}", best->Approach, best->Tier,
                       best->Steps, context.HeroPos);
    context.PlanMove(BotV4State::Collect, best->Approach, LootMargin(context));
    return true;
}

std::optional<BotV4LootGoal::Pick> BotV4LootGoal::FindBest(const BotV4Context& context, Refusals& refusals) const {
    const BotV4Grid& grid = *context.Grid;
    const int attention = grid.ToSteps(BotV4Tune::AttentionDistance);
    // An approach may lie nearer than the drop by up to about this many steps. With the best at 6
    // steps and a reach of 3, a drop of the same tier at 10 is skipped, as 10 - 3 = 7 is no
    // better, while one at 8 is still examined.
    const int reach = grid.ToSteps(std::min(context.CollectRange, MaxApproachOffset));
    std::optional<Pick> best;
    for (const auto& [position, tier] : Candidates) {
        const int steps = grid.StepsFromHeroAt(position);
        // Distance is judged at the drop's own tile, so a drop on a tile without known steps is
        // Unreached and counts as far off, unless a goal wants it.
        if (steps > attention && tier != GoalTier) {
            ++refusals.FarOff;
            refusals.NearestFar = std::min(refusals.NearestFar, steps);
        } else if (best && (best->Tier < tier || (best->Tier == tier && steps - reach >= best->Steps))) {
            ++refusals.Worse;
        } else if (const std::optional<Vector2> approach = FindApproach(context, position, refusals)) {
            const Pick pick = {*approach, tier, grid.StepsFromHeroAt(*approach)};
            // Drops of a worse tier were turned away above, so the steps decide only between equal
            // tiers.
            if (!best || pick.Tier < best->Tier || pick.Steps < best->Steps) {
                best = pick;
            }
        }
    }
    return best;
}

}
