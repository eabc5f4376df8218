#pragma once

#include "engine/object/OrderedMap.h"

#include <string>

namespace game {

class Unit;
struct Damage;

/// What has hurt the bot's hero in the current run.
class BotDamageStats {
public:
    static inline OrderedMap<std::string, float> BySource;
    static inline float Total = 0.0f;
    static inline std::string LastHit;  ///< Its source.

    /// Starts the tally afresh.
    static void Track(Unit& hero);
    static void OnDamage(const Damage& damage);
    /// The dealer's kind, else the weapon's, and the type of damage: "Walker [Melee]".
    static std::string SourceKey(const Damage& damage);
    /// With that many of the worst sources.
    static std::string Summary(int topCount);
};

}
