/*
 * Draws a weighted random shout for a moment and a campaign level. The first call to CheckCached
 * builds a cache from the authored lists, with sorted weights and one silent candidate per moment.
 * Later draws reuse that cache, so changes to ShoutsAtMoments after it is built have no effect.
 * Each draw reads the weights at the given level and leaves out shouts whose conditions fail.
 */
#include "meta/shouts/HeroShoutsConfig.h"

#include "core/random/ProbabilityByRange.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/shouts/HeroSingleShoutConfig.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(HeroShoutMoment, Other, GameStarted, MainLevelsWin, MainLevelsLoose);

DESCRIBE(HeroShoutsConfig::ShoutWeight) {
    FIELD(Level);
    FIELD(Weight);
}

DESCRIBE(HeroShoutsConfig::ShoutWithWeight) {
    FIELD(Weights);
    FIELD(Shout).Optional();
}

DESCRIBE(HeroShoutsConfig::ShoutsAtMoment) {
    FIELD(Moment);
    FIELD(NoneShoutWeights).Optional();
    FIELD(Shouts);
}

DESCRIBE(HeroShoutsConfig, Asset) {
    FIELD(ShowInterval).Optional();
    FIELD(ShowTime).Optional();
    FIELD(PauseBeforeFirstShout).Optional();
    FIELD(ShoutsAtMoments);
}

namespace {

std::string MomentName(HeroShoutMoment moment) {
    switch (moment) {
    case HeroShoutMoment::GameStarted:
        return "GameStarted";
    case HeroShoutMoment::MainLevelsWin:
        return "MainLevelsWin";
    case HeroShoutMoment::MainLevelsLoose:
        return "MainLevelsLoose";
    default:
        return "Other";
    }
}

}

// Relies on ascending levels, because it stops at the first entry above levelIndex. With entries
// 0:0, 5:2 and 10:3, level 7 gives 2.
float HeroShoutsConfig::ShoutWithWeight::GetWeightFor(int levelIndex) const {
    float weight = 0.0f;
    for (const ShoutWeight& entry : Weights) {
        if (entry.Level > levelIndex) {
            break;
        }
        weight = entry.Weight;
    }
    return weight;
}

std::vector<HeroShoutsConfig::ShoutWeight>
HeroShoutsConfig::CheckCopyShoutWeights(const std::vector<ShoutWeight>& weights) {
    std::vector<ShoutWeight> copy = weights;
    // The sort is stable, so of two entries with the same level the one authored later wins in
    // GetWeightFor.
    std::ranges::stable_sort(copy, {}, &ShoutWeight::Level);
    // A list that starts at level 5 gets 0:0 in front, so levels 0 to 4 weigh nothing. An empty
    // list becomes that single entry.
    if (copy.empty() || copy.front().Level >= 1) {
        copy.insert(copy.begin(), ShoutWeight{.Level = 0, .Weight = 0.0f});
    }
    return copy;
}

void HeroShoutsConfig::CheckCached() {
    if (_cachedShouts) {
        return;
    }
    _cachedShouts.emplace();
    for (const ShoutsAtMoment& entry : ShoutsAtMoments) {
        // An entry without shouts creates no cache list, even when it has weights for silence.
        if (entry.Shouts.empty()) {
            continue;
        }
        auto found = _cachedShouts->find(entry.Moment);
        if (found != _cachedShouts->end()) {
            // The repeated entry's shouts join the earlier list, but its own NoneShoutWeights are
            // not read.
            Log::Error("It's better to collapse same shout moments!");
        } else {
            found = _cachedShouts->emplace(entry.Moment, std::vector<ShoutWithWeight>()).first;
            found->second.push_back({.Weights = CheckCopyShoutWeights(entry.NoneShoutWeights), .Shout = nullptr});
        }
        for (const ShoutWithWeight& shout : entry.Shouts) {
            if (!shout.Shout) {
                Log::Error(Format("Null shout type for moment {0}", MomentName(entry.Moment)));
                continue;
            }
            found->second.push_back({.Weights = CheckCopyShoutWeights(shout.Weights), .Shout = shout.Shout});
        }
    }
}

Ref<HeroSingleShoutConfig> HeroShoutsConfig::GetRandomShoutFor(HeroShoutMoment moment, int levelIndex) {
    CheckCached();
    const auto found = _cachedShouts->find(moment);
    if (found == _cachedShouts->end()) {
        return nullptr;
    }
    ProbabilityByRange<int> table;
    const std::vector<ShoutWithWeight>& candidates = found->second;
    for (size_t index = 0; index < candidates.size(); ++index) {
        const ShoutWithWeight& candidate = candidates[index];
        // The silent candidate has no shout to ask, so it enters the table whatever the conditions
        // say.
        if (!candidate.Shout || candidate.Shout->CanShow()) {
            // The table holds indices so that silence can be drawn like a shout: index 0 leads to
            // a null Shout.
            table.Add(static_cast<int>(index), candidate.GetWeightFor(levelIndex));
        }
    }
    if (table.Count() == 0) {
        return nullptr;
    }
    const int chosen = table.Get();
    return candidates[static_cast<size_t>(chosen)].Shout;
}

void HeroShoutsConfig::CheckContent() const {
    if (ShowInterval < 1 || ShowTime <= 0.0f) {
        Throw("Hero shouts need a positive interval and showing time");
    }
    if (PauseBeforeFirstShout < 0.0f) {
        Throw("The pause before the first hero shout cannot be negative");
    }
}

}
