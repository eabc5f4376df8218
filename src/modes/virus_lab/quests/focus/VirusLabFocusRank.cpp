/*
 * Compares ranks field by field, a later field counting only when the earlier ones are equal: tier
 * 0 at distance 100 beats tier 1 at distance 4.
 */
#include "modes/virus_lab/quests/focus/VirusLabFocusRank.h"

namespace game {

bool VirusLabFocusRank::IsBetterThan(const VirusLabFocusRank& other) const {
    if (Tier != other.Tier) {
        return Tier < other.Tier;
    }
    if (Health != other.Health) {
        return Health < other.Health;
    }
    return Distance < other.Distance;
}

}
