#pragma once

#include "core/math/MinMax.h"
#include "engine/reflect/Asset.h"

#include <optional>
#include <vector>

namespace game {

class PlayerProfile;

/// A roll with a limited number of attempts a cycle: the chance can grow with each failure, and the last attempt of
/// a cycle can be made to succeed. The failed attempts of the current cycle are counted in the profile's preferences
/// under "Roll_" + the asset name, shared by every place that rolls this asset.
class RollConfig final : public Asset {
public:
    /// The chance of success, in percent, of attempt k counted from 0.
    class IPercentByAttemp : public virtual Object {
    public:
        virtual float GetPercent(int attempt) const = 0;
    };

    class Table;
    class Value;
    class Linear;

    int32_t Attemps = 0;
    bool ForceRollWhenAttempsEnds = false;
    Ref<IPercentByAttemp> PercentByAttemps;

    const std::string& Key() const;
    int32_t GetRemainAttemps(PlayerProfile& profile) const;
    void Reset(PlayerProfile& profile) const;
    /// With count, the attempt is counted: a success or the end of a cycle starts the next cycle.
    bool TryRoll(PlayerProfile& profile, const IPercentByAttemp* percentOverride, bool count) const;

private:
    mutable std::string _key;
};

/// The entry of the attempt, the last one for later attempts, 0 for an empty list.
class RollConfig::Table final : public RollConfig::IPercentByAttemp {
public:
    std::vector<float> PercentByAttemps;

    float GetPercent(int attempt) const override;
};

class RollConfig::Value final : public RollConfig::IPercentByAttemp {
public:
    float Percent = 0;

    float GetPercent(int attempt) const override { return Percent; }
};

/// From Percent.Min at attempt 0, rising by Percent.Range over MaxAttemps attempts.
class RollConfig::Linear final : public RollConfig::IPercentByAttemp {
public:
    MinMax Percent;
    int32_t MaxAttemps = 0;

    float GetPercent(int attempt) const override;
};

}
