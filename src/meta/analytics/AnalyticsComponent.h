#pragma once

#include "engine/reflect/Json.h"
#include "meta/analytics/AnalyticsConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;

/// The profile's side of analytics: earnings and spendings are batched into "Economy" events per analytics source,
/// suspect tags become the profile's ban flags, and the survey and community-link offers pay their rewards once.
class AnalyticsComponent final : public ProfileComponentWithModel<AnalyticsComponent, AnalyticsConfig> {
public:
    static constexpr const char* AmplitudeDisabledKey = "AmplitudeDisabled";

    struct BatchEntry {
        std::string Source;
        std::string Id;
        int64_t Earn = 0;
        int64_t Spend = 0;
        std::vector<std::string> Origins;  ///< The game's sources that fed it, each once, in order of arrival.
    };

    /// Saved under "Analytics".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Survey = -1;  ///< The last survey taken; -1 for none.
        bool Discord = false;
        std::vector<BatchEntry> Batched;
    };

    /// Game-clock seconds of the last flush; 0 after every start of the application.
    int BatchTimestamp = 0;

    void AccumulateEarning(const std::string& resourceId, int64_t amount, const std::string& source);
    void AccumulateSpending(const std::string& resourceId, int64_t amount, const std::string& source);
    std::string GetResourceSource(const std::string& source) const;
    std::string GetGoldSource(const std::string& source) const;
    std::string GetGemsSource(const std::string& source) const;
    /// At most once a cooldown.
    void FlushBatchedEvents();
    void ForceFlushBatchedEvents();
    void UpdateBans();
    void SendEvent(const std::string& name, const engine::Json& parameters);

    bool HasDiscord() const;
    bool HasDiscordReward() const;
    /// None when the reward was taken before; the link opens either way.
    Ref<ReceivedRewards> OpenDiscord();
    bool HasSurvey() const;
    bool HasActiveSurvey() const;
    Ref<ReceivedRewards> StartSurvey();

    void GameStart() override;
    void OnMainMenuLoaded() override;

private:
    void Accumulate(const std::string& resourceId, int64_t amount, const std::string& source, bool earned);
    void SendBatch();
    void AddSuspects();
    void UpdateAmplitude(bool disable);
    std::string SurveyUrl() const;
};

}
