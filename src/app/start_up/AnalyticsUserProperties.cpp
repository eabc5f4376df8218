#include "app/start_up/AnalyticsUserProperties.h"

#include "core/services/ApplicationConfig.h"
#include "meta/abtests/ABTestComponent.h"
#include "core/services/StoreVerifier.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerRegistry.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* UnknownServer = "unknown";

}

std::string AnalyticsUserProperties::InstallSource() const {
    return InstallSourceSent.value_or("");
}

std::optional<Json> AnalyticsUserProperties::GetProperties(bool force) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return std::nullopt;
    }
    bool changed = force;
    changed |= UpdateProfileValues(*profile);
    changed |= UpdateDeviceValues();
    changed |= UpdateServerValues();
    // TODO(social): StatisticsComponent::AddAnalyticsUserProperties.
    changed |= profile->ABTests().AddTestsToUserProperties(Properties);
    if (!changed) {
        return std::nullopt;
    }
    if (force) {
        Level = 0;
    }
    return Properties;
}

bool AnalyticsUserProperties::UpdateProfileValues(PlayerProfile& profile) {
    bool changed = false;
    // TODO(campaign): MainChainComponent::Level.
    changed |= Update(Level, profile.Prefs().GetInt(PrefsComponent::CampaignLevelKey, 1), "Level");
    changed |= Update(Day, profile.Time().AcitveDays(), "DaysInGame");
    changed |= Update(CalendarDay, profile.Time().DaysInGame(), "CalendarDay");
    // TODO(payments): "Pay_amount", "Payer_type", "Rfm" and "PayLast7Day" from PurchaseComponent.
    changed |= Update(AnalyticsBan, profile.AnalyticsBan, "Cheater");
    changed |= Update(Language, EnumName(Localization::Language()), "Game_language");
    // TODO(heroes): "Attack", "HP", "Defence" and "Power" from EquipComponent::Stats, through RoundStat and RoundPower.
    changed |= Update(Suspects, profile.Prefs().GetSuspects(), "Suspects");
    changed |= Update(IgnoredSuspects, profile.Prefs().IgnoredSuspects(), "IgnoredSuspects");
    return changed;
}

bool AnalyticsUserProperties::UpdateDeviceValues() {
    bool changed = false;
    changed |= Update(Online, InternetReachability::HasInternet(), "Online");
    changed |= Update(BuildId, ApplicationConfig::Build(), "BuildId");
    changed |= Update(InstallSourceSent, StoreVerifier::GetInstallSource().value_or(""), "InstallSource");
    return changed;
}

bool AnalyticsUserProperties::UpdateServerValues() {
    bool changed = false;
    const std::string server = ServerRegistry::ActiveServer().Name;
    changed |= Update(Server, server.empty() ? std::string(UnknownServer) : server, "Server");
    changed |= UpdateMigration();
    const std::optional<ServerRegistry::RegionalProxy> proxy = ServerRegistry::ActiveRegionalProxy();
    if (proxy) {
        changed |= Update(ServerProxy, proxy->Name, "ServerProxy");
    }
    // TODO(payments): "Currency" and "Store" from Purchaser.
    return changed;
}

/// The server the player moved from, its player id and when: sent together, once per move.
bool AnalyticsUserProperties::UpdateMigration() {
    const std::string& from = ServerRegistry::SwitchFromServer();
    if (IGetCurrentPlayer::IsLocal() || from.empty() || PrevServer == from) {
        return false;
    }
    PrevServer = from;
    PrevPlayerId = ServerRegistry::SwitchFromPlayerId();
    MigratedAt = ServerRegistry::SwitchedAt();
    Properties.Set("PrevServer", *PrevServer);
    Properties.Set("PrevPlayerId", *PrevPlayerId);
    Properties.Set("MigratedAt", MigratedAt);
    return true;
}

int64_t AnalyticsUserProperties::RoundStat(double value) {
    double step = 50.0;
    if (value < 100.0) {
        step = 10.0;
    } else if (value > 1000.0) {
        step = 100.0;
    }
    return static_cast<int64_t>(std::trunc(value / step) * step);
}

int64_t AnalyticsUserProperties::RoundPower(double value) {
    return static_cast<int64_t>(std::trunc(value / 1000.0) * 1000.0);
}

}
