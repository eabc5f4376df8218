#pragma once

#include "meta/grand_kickoff/GrandKickoffConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>

namespace game {

class FeatureConfig;

/// Runs the Grand Kickoff series: ends the running event once its time is out, starts the next one when its gate
/// opens, and opens each event's gate a configured delay after the previous event ended.
class GrandKickoffActivatorComponent final
    : public ProfileComponentWithModel<GrandKickoffActivatorComponent, GrandKickoffConfig> {
public:
    /// Saved under "GrandKickoffActivator".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t NextEventIdx = 0;      ///< Events of the series already finished.
        int32_t LastEndTimestamp = 0;  ///< Unix seconds: when the last finished event ended.
    };

    void BeforeMainMenuLoaded() override;
    void RefreshEventActivity();
    /// Whether the gate of an event of the series may open: always for earlier events, never for later ones, and for
    /// the next one once its delay after the last end has passed.
    bool IsEventUnlocked(const FeatureConfig& feature) const;

    int32_t NextEventIdx() const { return Data().NextEventIdx; }
    int32_t LastEndTimestamp() const { return Data().LastEndTimestamp; }

private:
    void CheckFinished();
    void CheckStarted();
    int32_t EventCount() const;
};

}
