/*
 * Rolls for success with a chance that depends on how many attempts have failed in the current
 * cycle. TryRoll reads that number from the profile's preferences, asks an IPercentByAttemp for
 * the chance, and stores the new number only when counting. Table, Value and Linear are the ways
 * to set the chance.
 */
#include "meta/rewards/generators/RollConfig.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(RollConfig, Asset) {
    FIELD(Attemps);
    FIELD(ForceRollWhenAttempsEnds);
    FIELD(PercentByAttemps);
}

DESCRIBE(RollConfig::Table, RollConfig::IPercentByAttemp) {
    FIELD(PercentByAttemps);
    type.Shorthand("PercentByAttemps");
}

DESCRIBE(RollConfig::Value, RollConfig::IPercentByAttemp) {
    FIELD(Percent);
    type.Shorthand("Percent");
}

DESCRIBE(RollConfig::Linear, RollConfig::IPercentByAttemp) {
    FIELD(Percent);
    FIELD(MaxAttemps);
}

const std::string& RollConfig::Key() const {
    if (_key.empty()) {
        _key = "Roll_" + std::string(AssetName());
    }
    return _key;
}

int32_t RollConfig::GetRemainAttemps(PlayerProfile& profile) const {
    return Attemps - profile.Prefs().GetInt(Key(), 0);
}

void RollConfig::Reset(PlayerProfile& profile) const {
    profile.Prefs().SetInt(Key(), 0);
}

bool RollConfig::TryRoll(PlayerProfile& profile, const IPercentByAttemp* percentOverride, bool count) const {
    const IPercentByAttemp* percent = percentOverride ? percentOverride : PercentByAttemps.Get();
    const int32_t attempt = profile.Prefs().GetInt(Key(), 0);
    const float draw = engine::Random::Value();
    // With Attemps at 3, the stored attempts 0 and 1 are rolled and attempt 2 is forced, whatever
    // the percentages say.
    const bool forced = attempt >= Attemps - 1 && ForceRollWhenAttempsEnds;
    const bool success = forced || (percent && percent->GetPercent(attempt) > draw * 100);
    // Without counting, the stored attempt stays put, so repeated calls roll at the same chance.
    if (count) {
        const bool cycleEnds = attempt + 1 >= Attemps || success;
        profile.Prefs().SetInt(Key(), cycleEnds ? 0 : attempt + 1);
    }
    return success;
}

float RollConfig::Table::GetPercent(int attempt) const {
    if (PercentByAttemps.empty()) {
        return 0;
    }
    const int last = static_cast<int>(PercentByAttemps.size()) - 1;
    return PercentByAttemps[std::clamp(attempt, 0, last)];
}

float RollConfig::Linear::GetPercent(int attempt) const {
    if (MaxAttemps == 0) {
        return Percent.Min;  // No steps to rise over: the chance stays at its start.
    }
    // With Min 10, a range of 20 and MaxAttemps 4, attempt 2 gives 20. Nothing caps the rise, so
    // attempt 6 gives 40.
    return Percent.Min + Percent.Range() * static_cast<float>(attempt) / static_cast<float>(MaxAttemps);
}

}
