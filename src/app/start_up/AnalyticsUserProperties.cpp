/*
 * Keeps the last known value of each analytics property beside a JSON set of them all, and hands
 * out that whole set when a value differs or the caller forces it. GetProperties runs the group
 * updaters in turn; each reads its values from the profile, the device or the server registry and
 * passes them to Update or UpdateText, which remember a change and write it into the set. Hero
 * stats are rounded down to coarse steps first, so that small gains do not count as changes.
 */
#include "app/start_up/AnalyticsUserProperties.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/services/ApplicationConfig.h"
#include "core/services/StoreVerifier.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/statistics/StatisticsComponent.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* UnknownServer = "unknown";
// 7 days of 24 * 3600 seconds.
constexpr int32_t WeekSeconds = 604800;

}

// The source as last recorded by UpdateDeviceValues, so it is empty until GetProperties has run
// with a profile.
std::string AnalyticsUserProperties::InstallSource() const {
    return InstallSourceSent.value_or("");
}

// Returns nothing without a profile, even when forced, and nothing when no value changed.
std::optional<Json> AnalyticsUserProperties::GetProperties(bool force) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return std::nullopt;
    }
    bool changed = force;
    // The updaters are joined with |= and not ||, because || would skip the rest after the first
    // change and leave their values stale in the set.
    changed |= UpdateProfileValues(*profile);
    changed |= UpdateDeviceValues();
    changed |= UpdateServerValues();
    // These two components get the set itself to write to, and their answer counts as a change
    // like the others.
    changed |= profile->Statistics().AddAnalyticsUserProperties(Properties);
    changed |= profile->ABTests().AddTestsToUserProperties(Properties);
    if (!changed) {
        return std::nullopt;
    }
    if (force) {
        // Forgetting the level makes the next unforced ask see a change and hand out the set
        // again: at level 7 it compares 0 with 7.
        Level = 0;
    }
    return Properties;
}

bool AnalyticsUserProperties::UpdateProfileValues(PlayerProfile& profile) {
    bool changed = false;
    changed |= Update(Level, profile.MainChain().Level(), "Level");
    changed |= Update(Day, profile.Time().AcitveDays(), "DaysInGame");
    changed |= Update(CalendarDay, profile.Time().DaysInGame(), "CalendarDay");
    changed |= Update(RealSpend, profile.Purchases().RealSpend(), "Pay_amount");
    changed |= Update(AnalyticsBan, profile.AnalyticsBan, "Cheater");
    changed |= UpdateLanguage();
    changed |= UpdatePurchaseValues(profile);
    changed |= UpdateHeroValues(profile);
    changed |= Update(Suspects, profile.Prefs().GetSuspects(), "Suspects");
    changed |= Update(IgnoredSuspects, profile.Prefs().IgnoredSuspects(), "IgnoredSuspects");
    return changed;
}

bool AnalyticsUserProperties::UpdateLanguage() {
    const SystemLanguage language = Localization::Language();
    if (_languageRead == language) {
        return false;
    }
    _languageRead = language;
    return Update(Language, EnumName(language), "Game_language");
}

bool AnalyticsUserProperties::UpdatePurchaseValues(PlayerProfile& profile) {
    const PurchaseComponent& purchases = profile.Purchases();
    bool changed = Update(Type, purchases.GetPayerType(), "Payer_type");
    // An empty segment is not recorded, so one recorded earlier stays in the set.
    if (!purchases.RFMSegment().empty()) {
        changed |= Update(Rfm, purchases.RFMSegment(), "Rfm");
    }
    changed |= Update(SpendFor7Days, purchases.GetSpendForTime(WeekSeconds), "PayLast7Day");
    return changed;
}

bool AnalyticsUserProperties::UpdateHeroValues(PlayerProfile& profile) {
    const Ref<HeroStatsFromMeta>& stats = profile.Equip().Stats();
    // Without hero stats the four values keep what was recorded last.
    if (!stats) {
        return false;
    }
    // The rounded value is what gets compared: an attack going from 460 to 490 stays 450 and sends
    // nothing.
    bool changed = Update(Attack, RoundStat(stats->Attack), "Attack");
    changed |= Update(HP, RoundStat(stats->Health), "HP");
    changed |= Update(Defence, RoundStat(stats->Defence), "Defence");
    changed |= Update(Power, RoundPower(stats->Power), "Power");
    return changed;
}

bool AnalyticsUserProperties::UpdateText(std::optional<std::string>& remembered, std::string_view value,
                                         const char* key) {
    // An unset optional differs from every text, the empty one included, so the first ask records
    // even an empty value.
    if (remembered == value) {
        return false;
    }
    // The view may point into a string that ends with the caller, such as the currency in
    // UpdateServerValues, so the text is copied here.
    remembered.emplace(value);
    Properties.Set(key, *remembered);
    return true;
}

bool AnalyticsUserProperties::UpdateDeviceValues() {
    bool changed = false;
    changed |= Update(Online, InternetReachability::HasInternet(), "Online");
    const Ref<ApplicationConfig> config = ApplicationConfig::Instance();
    // Without a configuration the build number is recorded as an empty text.
    changed |= UpdateText(BuildId, config ? std::string_view(config->BuildNumber) : std::string_view(), "BuildId");
    const std::optional<std::string>& installSource = StoreVerifier::GetInstallSource();
    changed |= UpdateText(InstallSourceSent, installSource ? std::string_view(*installSource) : "", "InstallSource");
    return changed;
}

bool AnalyticsUserProperties::UpdateServerValues() {
    bool changed = false;
    const std::string& server = ServerRegistry::ActiveServerData().Name;
    changed |=
        UpdateText(Server, server.empty() ? std::string_view(UnknownServer) : std::string_view(server), "Server");
    changed |= UpdateMigration();
    // The proxy's name is touched only while a proxy is active; otherwise the last one stays in
    // the set.
    if (const ServerRegistry::RegionalProxy* proxy = ServerRegistry::ActiveRegionalProxyData()) {
        changed |= UpdateText(ServerProxy, proxy->Name, "ServerProxy");
    }
    // Both are short texts (a currency code, a store's name) that fit in a string without a heap block.
    const std::string currency = Purchaser::GetIsoCurrencyCode();
    // An empty code or store name is passed over, so that it does not replace a known one.
    if (!currency.empty()) {
        changed |= UpdateText(Currency, currency, "Currency");
    }
    const std::string store = Purchaser::GetStoreName();
    if (!store.empty()) {
        changed |= UpdateText(Store, store, "Store");
    }
    return changed;
}

/// The server the player moved from, its player id and when: sent together, once per move.
bool AnalyticsUserProperties::UpdateMigration() {
    const std::string& from = ServerRegistry::SwitchFromServer();
    // Only the server's name decides whether a move is new; the player id and the time are written
    // along with it. A local player reports no move.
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

// Cuts toward zero to a multiple of a step that grows with the value: 10 below 100, 50 from 100 to
// 1000 inclusive, 100 above. So 99 gives 90, 149 gives 100, 999 gives 950 and 1250 gives 1200.
int64_t AnalyticsUserProperties::RoundStat(double value) {
    double step = 50.0;
    if (value < 100.0) {
        step = 10.0;
    } else if (value > 1000.0) {
        step = 100.0;
    }
    return static_cast<int64_t>(std::trunc(value / step) * step);
}

// Cuts to whole thousands: 12900 gives 12000, and anything below 1000 gives 0.
int64_t AnalyticsUserProperties::RoundPower(double value) {
    return static_cast<int64_t>(std::trunc(value / 1000.0) * 1000.0);
}

}
