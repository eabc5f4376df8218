/*
 * Tallies the damage one hero takes, by source, and sums it up in a line of text. Track empties
 * the tally and subscribes OnDamage to the hero's health; from then on each hit that hurts adds to
 * its source and to the total, from which Summary works out the shares. The state is static, so
 * there is one tally for the whole game.
 */
#include "battle/behaviours/bot/BotDamageStats.h"

#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/format/Format.h"
#include "engine/object/Statics.h"

#include <algorithm>

namespace game {

namespace {

void ClearTally() {
    BotDamageStats::BySource.clear();
    BotDamageStats::Total = 0.0f;
    BotDamageStats::LastHit.clear();
}

std::string_view SourceName(const Damage& damage) {
    if (damage.Dealer && damage.Dealer->Config) {
        return damage.Dealer->Config->AssetName();
    }
    return damage.WeaponConfig ? damage.WeaponConfig->AssetName() : "?";
}

}

ON_RESET {
    ClearTally();
}

void BotDamageStats::Track(Unit& hero) {
    ClearTally();
    // Removed first, so that tracking the same hero again does not count each hit twice.
    hero.Health->OnDamageReceived.Remove(&OnDamage);
    hero.Health->OnDamageReceived.Add(&OnDamage);
}

void BotDamageStats::OnDamage(const Damage& damage) {
    // Hits without damage are skipped, so LastHit stays with the last one that hurt.
    if (damage.Value <= 0.0f) {
        return;
    }
    LastHit = SourceKey(damage);
    BySource[LastHit] += damage.Value;
    Total += damage.Value;
}

std::string BotDamageStats::SourceKey(const Damage& damage) {
    return FormatInvariant("{0} [{1}]", SourceName(damage), damage.DamageType);
}

std::string BotDamageStats::Summary(int topCount) {
    // Also keeps the shares below from dividing by zero.
    if (Total <= 0.0f) {
        return "dmg: нет урона";
    }
    using Source = std::pair<std::string, float>;
    std::vector<Source> sources(BySource.begin(), BySource.end());
    std::ranges::stable_sort(sources, std::greater(), &Source::second);
    // Asking for 5 of 3 sources gives 3, and a negative count gives none.
    sources.resize(std::clamp(topCount, 0, static_cast<int>(sources.size())));

    std::string text = FormatInvariant("dmg total={0:F0}: ", Total);
    for (const auto& [key, damage] : sources) {
        // A source with 30 of 120 damage reads "Walker [Melee]=30(25%)".
        text += FormatInvariant("{0}={1:F0}({2:F0}%) ", key, damage, damage * 100.0f / Total);
    }
    return text + "| killer=" + LastHit;
}

}
