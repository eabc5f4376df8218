/*
 * Draws bots by weight and catches them up to a moment by replaying their steps in time order. All
 * state lives in the caller's vector and the returned timestamp, which the caller must pass back
 * as lastSim next time. Pace and finish come in as callbacks.
 */
#include "meta/events/races/RaceBots.h"

#include "core/random/SubtractiveRandom.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RaceBots::Bot) {
    FIELD(Name);
    FIELD(Avatar);
    FIELD(GroupIdx);
    FIELD(Level);
    FIELD(NextStepIn);
}

int RaceBots::PickWeighted(SubtractiveRandom& random, const std::vector<float>& weights, float totalWeight) {
    if (totalWeight <= 0.0f || weights.empty()) {
        return 0;
    }
    // With weights 1 and 3 the total is 4; a roll of 2.5 passes the first sum, 1, and stops at the
    // second, 4, giving index 1.
    const auto roll = static_cast<float>(random.NextDouble() * totalWeight);
    float sum = 0.0f;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += std::max(weights[index], 0.0f);
        if (sum >= roll) {
            return static_cast<int>(index);
        }
    }
    // Reached when the sums stay below the roll, for instance through float rounding; the last
    // group is taken.
    return static_cast<int>(weights.size()) - 1;
}

std::string RaceBots::PickBotName(SubtractiveRandom& random, const Ref<AvatarsConfig>& avatars) {
    if (!avatars || avatars->PlayerNames.empty()) {
        return {};
    }
    return avatars->PlayerNames[static_cast<std::size_t>(random.Next(static_cast<int>(avatars->PlayerNames.size())))];
}

std::int32_t RaceBots::PickBotAvatar(SubtractiveRandom& random, const Ref<AvatarsConfig>& avatars) {
    if (!avatars || avatars->Avatars.empty()) {
        return 0;
    }
    const int frame = random.Next(0, 3);
    const int index = random.Next(0, static_cast<int>(avatars->Avatars.size()));
    // Frame 2 with index 7 gives 2007; the two parts stay separable only while the index is below
    // 1000.
    return frame * 1000 + index;
}

std::int32_t RaceBots::AdvanceBots(std::vector<Bot>& bots, int levels, std::int32_t lastSim, std::int32_t now,
                                   const StepTime& nextStepTime, const Finished& finished) {
    const std::int32_t elapsed = now - lastSim;
    // When the clock stands still or has gone back, no bot moves and the simulated time becomes
    // now.
    if (elapsed <= 0) {
        return now;
    }
    SubtractiveRandom random(now);
    std::int32_t consumed = 0;
    while (true) {
        const int next = NextBotToStep(bots, levels);
        if (next < 0) {
            break;
        }
        Bot& bot = bots[static_cast<std::size_t>(next)];
        const std::int32_t step = bot.NextStepIn;
        // A step that lands exactly on now is still taken.
        if (consumed + step > elapsed) {
            break;
        }
        // Time passes for all running bots before one steps. With 10 seconds elapsed and bots due
        // in 4 and 7, the first steps at 4 and the other has 3 left; if the first then draws 8,
        // the other steps at 7 and the first has 5 left.
        DecrementRunningBots(bots, levels, step);
        bot.Level += 1;
        bot.NextStepIn = nextStepTime(bot.GroupIdx, random);
        consumed += step;
        if (finished(bots, bot)) {
            // The rest of the elapsed time is not taken off the bots, so the returned moment still
            // matches their countdowns.
            return lastSim + consumed;
        }
    }
    DecrementRunningBots(bots, levels, elapsed - consumed);
    return now;
}

int RaceBots::NextBotToStep(const std::vector<Bot>& bots, int levels) {
    int best = -1;
    for (int index = 0; index < static_cast<int>(bots.size()); ++index) {
        const Bot& bot = bots[static_cast<std::size_t>(index)];
        if (bot.Level >= levels) {
            continue;
        }
        // The strict comparison lets the lower index win a tie.
        if (best < 0 || bot.NextStepIn < bots[static_cast<std::size_t>(best)].NextStepIn) {
            best = index;
        }
    }
    return best;
}

void RaceBots::DecrementRunningBots(std::vector<Bot>& bots, int levels, std::int32_t seconds) {
    for (Bot& bot : bots) {
        if (bot.Level < levels) {
            bot.NextStepIn -= seconds;
        }
    }
}

}
