#pragma once

#include "meta/quests/ISeedGetter.h"
#include "meta/quests/tutorials/QuestConditionWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace game {

class OfferConfig;

namespace QuestConditions {

/// Met when one draw of a generator seeded from the game's state falls below Value, so that a stable seed splits
/// players or days the same way every time.
class Probability final : public QuestConditionWithPlayerProfile {
public:
    /// The player's id, hashed from its text so that a player's split holds from one run to the next.
    class PlayerId final : public ISeedGetter {
    public:
        int Seed() override;
    };

    class Constant final : public ISeedGetter {
    public:
        /// Starts from a random non-negative seed, which authored data replaces.
        Constant();
        explicit Constant(int32_t seed) : _seed(seed) {}

        int Seed() override { return _seed; }

    private:
        DESCRIBED;

        int32_t _seed = 0;
    };

    /// The main campaign's level.
    class Level final : public ISeedGetter {
    public:
        int Seed() override;
    };

    /// The trusted clock's day of the year, 1 to 366.
    class Day final : public ISeedGetter {
    public:
        int Seed() override;
    };

    /// The trusted clock's hour, 0 to 23.
    class HourInDay final : public ISeedGetter {
    public:
        int Seed() override;
    };

    /// The sum of the listed seeds, wrapping in 32 bits.
    class Sum final : public ISeedGetter {
    public:
        std::vector<Ref<ISeedGetter>> Seeds;

        int Seed() override;
    };

    /// When the player's running offer of that configuration ends, in unix seconds; the player id's seed when none
    /// runs, and 0 without a player.
    class OfferEndTime final : public ISeedGetter {
    public:
        Ref<OfferConfig> Offer;

        int Seed() override;
    };

    float Value = 0.0f;  ///< In [0, 1].
    Ref<ISeedGetter> Seed;

    /// Not met without a seed source.
    bool IsMet() const override;
};

}

}
