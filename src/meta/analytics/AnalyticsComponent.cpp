/*
 * Looks after the analytics part of the profile: resource totals, suspect tags with their bans,
 * and the Discord and survey offers. Earnings and spendings add up in the saved data and leave as
 * events when the main menu loads after the cooldown, or when a flush is forced. Bans are worked
 * out from the tags held in PrefsComponent, so new tags have to be added first. The config may be
 * absent, and the methods that read it check for that.
 */
#include "meta/analytics/AnalyticsComponent.h"

#include "engine/net/Http.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "platform/browser/Browser.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace game {

DESCRIBE(AnalyticsComponent::BatchEntry) {
    FIELD(Source);
    FIELD(Id);
    FIELD(Earn);
    FIELD(Spend);
    FIELD(Origins);
}

DESCRIBE(AnalyticsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Survey);
    FIELD(Discord);
    FIELD(Batched);
}

PROFILE_COMPONENT_WITH_MODEL(Analytic, AnalyticsComponent, "Analytics");

namespace {

constexpr const char* DiscordSource = "Discord";
constexpr const char* SurveySource = "Survey";

bool IsHeld(PrefsComponent& prefs, const AnalyticsConfig::Suspect& suspect) {
    return prefs.HasSuspect(suspect.Name);
}

std::string JoinSorted(const std::set<std::string>& origins) {
    std::string joined;
    for (const std::string& origin : origins) {
        joined += (joined.empty() ? "" : ",") + origin;
    }
    return joined;
}

}

std::string AnalyticsComponent::GetResourceSource(const std::string& source) const {
    // Without a config the source keeps its own name.
    return Config() ? Config()->GetSource(source) : source;
}

std::string AnalyticsComponent::GetGoldSource(const std::string& source) const {
    return GetResourceSource(source);
}

std::string AnalyticsComponent::GetGemsSource(const std::string& source) const {
    return GetResourceSource(source);
}

void AnalyticsComponent::AccumulateEarning(const std::string& resourceId, int64_t amount, const std::string& source) {
    Accumulate(resourceId, amount, source, true);
}

void AnalyticsComponent::AccumulateSpending(const std::string& resourceId, int64_t amount, const std::string& source) {
    Accumulate(resourceId, amount, source, false);
}

// Keeps one entry for each pair of analytics source and resource. If two sources map to the same
// analytics source and earn 50 and 30 of one resource, the result is a single entry with Earn 80
// and both sources in Origins.
void AnalyticsComponent::Accumulate(const std::string& resourceId, int64_t amount, const std::string& source,
                                    bool earned) {
    const std::string analyticsSource = GetResourceSource(source);
    std::vector<BatchEntry>& batch = Data().Batched;
    auto entry = std::find_if(batch.begin(), batch.end(), [&](const BatchEntry& candidate) {
        return candidate.Source == analyticsSource && candidate.Id == resourceId;
    });
    if (entry == batch.end()) {
        batch.push_back({.Source = analyticsSource, .Id = resourceId});
        // Adding to the vector may move its storage, so the iterator is taken anew instead of
        // reusing the old one.
        entry = batch.end() - 1;
    }
    (earned ? entry->Earn : entry->Spend) += amount;
    // Origins keeps the names from before the mapping, each of them once, so the merged sources
    // can still be told apart.
    const bool isListed = std::find(entry->Origins.begin(), entry->Origins.end(), source) != entry->Origins.end();
    if (!source.empty() && !isListed) {
        entry->Origins.push_back(source);
    }
}

void AnalyticsComponent::FlushBatchedEvents() {
    const int now = TimeComponent::Timestamp();
    const int cooldown = Config() ? Config()->BatchSendCooldown : 0;
    // With a cooldown of 300 and the last flush at 1000, a call at 1299 returns and one at 1300
    // sends. Without a config the cooldown is 0. An empty batch gets through as well and restarts
    // the cooldown.
    if (now - BatchTimestamp < cooldown) {
        return;
    }
    SendBatch();
    Data().Batched.clear();
    BatchTimestamp = now;
}

// Ignores the cooldown but restarts it after sending. An empty batch returns early and leaves the
// timestamp alone.
void AnalyticsComponent::ForceFlushBatchedEvents() {
    if (Data().Batched.empty()) {
        return;
    }
    SendBatch();
    Data().Batched.clear();
    BatchTimestamp = TimeComponent::Timestamp();
}

/// One "Economy" event per analytics source, in the order the sources first appear.
void AnalyticsComponent::SendBatch() {
    std::vector<std::string> sources;
    for (const BatchEntry& entry : Data().Batched) {
        if (std::find(sources.begin(), sources.end(), entry.Source) == sources.end()) {
            sources.push_back(entry.Source);
        }
    }
    for (const std::string& source : sources) {
        Json parameters = Json::MakeObject({{"Source", source}});
        // Origins of all entries with this source are merged and sorted, so the same set gives the
        // same text in whatever order it was collected.
        std::set<std::string> origins;
        for (const BatchEntry& entry : Data().Batched) {
            if (entry.Source != source) {
                continue;
            }
            // Totals below 1 are left out, so a resource that was only spent adds a Spend
            // parameter and no Earn one.
            if (entry.Earn >= 1) {
                parameters.Set("Earn" + entry.Id, entry.Earn);
            }
            if (entry.Spend >= 1) {
                parameters.Set("Spend" + entry.Id, entry.Spend);
            }
            origins.insert(entry.Origins.begin(), entry.Origins.end());
        }
        if (!origins.empty()) {
            parameters.Set("Origin", JoinSorted(origins));
        }
        SendEvent("Economy", parameters);
    }
}

void AnalyticsComponent::SendEvent(const std::string& name, const Json& parameters) {
    Analytics::SendEvent(name, parameters);
}

void AnalyticsComponent::AddSuspects() {
    if (!Config()) {
        return;
    }
    std::vector<std::string> collected;
    for (const AnalyticsConfig::Suspect& suspect : Config()->Suspects) {
        // A tag already held is skipped before its condition is looked at, so a condition that
        // stops being true later does not take the tag away.
        if (!IsHeld(Prefs(), suspect) && StaticConditionChecker::IsMetSafe(suspect.Condition)) {
            collected.push_back(suspect.Name);
        }
    }
    if (!collected.empty()) {
        Prefs().AddSuspects(collected);
    }
}

void AnalyticsComponent::UpdateBans() {
    PlayerProfile& profile = Profile();
    // The flags are built from nothing each time, so a ban ends once its tag is no longer held or
    // no longer in the config.
    profile.AnalyticsBan = false;
    profile.Ban = false;
    profile.LeadeboardBan = false;
    bool disableAmplitude = false;
    if (Config()) {
        for (const AnalyticsConfig::Suspect& suspect : Config()->Suspects) {
            if (!IsHeld(Prefs(), suspect)) {
                continue;
            }
            // A held tag of whatever ban type sets this flag; the two below also need the matching
            // type.
            profile.AnalyticsBan = true;
            profile.Ban |= suspect.Ban == AnalyticsConfig::BanType::Ban;
            profile.LeadeboardBan |= suspect.Ban == AnalyticsConfig::BanType::LeadeboardBan;
            disableAmplitude |= suspect.DisableAmplitude;
        }
    }
    // Without a config this passes false, which removes a switch-off stored earlier.
    UpdateAmplitude(disableAmplitude);
}

/// The product-analytics service is switched off on this device for good, until no held tag asks for it.
void AnalyticsComponent::UpdateAmplitude(bool disable) {
    const bool isDisabled = Preferences::HasKey(AmplitudeDisabledKey);
    if (disable && !isDisabled) {
        // Sent before the key is written and the services are refreshed, so a service about to be
        // dropped still receives it.
        SendEvent("AmplitudeDisabled", Json::MakeObject({{"Suspects", Prefs().GetSuspects()}}));
        Preferences::SetInt(AmplitudeDisabledKey, 1);
        Preferences::Flush();
        Analytics::RefreshEnabledServices();
    } else if (!disable && isDisabled) {
        // No refresh here, because RefreshEnabledServices only removes services and could not
        // bring one back.
        Preferences::DeleteKey(AmplitudeDisabledKey);
        Preferences::Flush();
    }
}

bool AnalyticsComponent::HasDiscord() const {
    return Config() && !Config()->Discord.Url.empty() &&
           QuestConditionChecker::IsMetSafe(Config()->Discord.Condition.Get());
}

bool AnalyticsComponent::HasDiscordReward() const {
    // The saved flag means that the offer has been used, so the reward is there only while it is
    // unset.
    return !Data().Discord;
}

Ref<ReceivedRewards> AnalyticsComponent::OpenDiscord() {
    if (!Config()) {
        return nullptr;
    }
    const AnalyticsConfig::DiscordConfig& discord = Config()->Discord;
    Ref<ReceivedRewards> received;
    if (HasDiscordReward()) {
        SendEvent("OpenDiscord", Json::MakeObject({{"Url", discord.Url}}));
        // Set even when no reward is configured, so the event is sent and the reward given once.
        // Later calls just open the page and return null.
        Data().Discord = true;
        if (discord.Reward) {
            received = Resources().CollectRewards({discord.Reward}, DiscordSource, true);
        }
    }
    Browser::OpenUrl(discord.Url);
    return received;
}

std::string AnalyticsComponent::SurveyUrl() const {
    if (!Config() || Config()->Survey.Url.empty()) {
        return {};
    }
    // The player id is escaped, so that it cannot change what the address asks for.
    return Localized(Config()->Survey.Url, Http::Escape(Profile().PlayfabId()));
}

bool AnalyticsComponent::HasSurvey() const {
    if (!Config() || Config()->Survey.Url.empty()) {
        return false;
    }
    // The configured text goes through localisation and may come out blank, so the finished
    // address is checked too.
    const std::string url = SurveyUrl();
    const bool isBlank = std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c); });
    return !isBlank && QuestConditionChecker::IsMetSafe(Config()->Survey.Condition.Get());
}

bool AnalyticsComponent::HasActiveSurvey() const {
    // Survey ids have to grow: with 3 saved, a survey with id 4 is active, while 3 or 2 is not.
    return Config() && Data().Survey < Config()->Survey.Id && HasSurvey();
}

Ref<ReceivedRewards> AnalyticsComponent::StartSurvey() {
    Ref<ReceivedRewards> received;
    if (HasActiveSurvey()) {
        // Saving the id makes HasActiveSurvey false, so a second call gives no reward.
        Data().Survey = Config()->Survey.Id;
        received = Resources().CollectRewards(Config()->Survey.Rewards, SurveySource, true);
    }
    // Opened even without an active survey, so the player can return to the page after the reward
    // is taken.
    Browser::OpenUrl(SurveyUrl());
    return received;
}

void AnalyticsComponent::GameStart() {
    // Counts only the tags already held; conditions for new ones are checked when the main menu
    // loads.
    UpdateBans();
}

void AnalyticsComponent::OnMainMenuLoaded() {
    // Tags come before bans, so a new tag takes effect at once. The flush comes last and reaches
    // only the services still enabled after that.
    AddSuspects();
    UpdateBans();
    FlushBatchedEvents();
}

}
