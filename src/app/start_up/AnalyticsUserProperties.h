#pragma once

#include "meta/analytics/Analytics.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "presentation/localisation/SystemLanguage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The player's analytics user properties. Each call compares the current values with those sent last and hands out
/// the whole set when any of them changed. The facade asks before every event, so that an ask with nothing changed
/// reads every value in place and allocates nothing.
class AnalyticsUserProperties final : public Analytics::IUserProperties, public IGetCurrentPlayer {
public:
    int Level = 0;
    int Day = 0;
    int CalendarDay = 0;
    int RealSpend = 0;
    bool AnalyticsBan = false;
    std::optional<std::string> Language;
    std::optional<std::string> Type;
    std::optional<std::string> Rfm;
    float SpendFor7Days = 0.0f;
    int64_t Attack = 0;
    int64_t HP = 0;
    int64_t Defence = 0;
    int64_t Power = 0;
    std::optional<std::string> Suspects;
    std::string IgnoredSuspects;
    bool Online = true;
    std::optional<std::string> BuildId;
    std::optional<std::string> InstallSourceSent;
    std::optional<std::string> Server;
    std::optional<std::string> PrevServer;
    std::optional<std::string> PrevPlayerId;
    int MigratedAt = 0;
    std::optional<std::string> ServerProxy;
    std::optional<std::string> Currency;
    std::optional<std::string> Store;

    /// Every property ever sent.
    engine::Json Properties = engine::Json::MakeObject();

    std::string InstallSource() const override;
    std::optional<engine::Json> GetProperties(bool force) override;

    /// 95 gives 90, 450 stays 450, 1049 gives 1000.
    static int64_t RoundStat(double value);
    static int64_t RoundPower(double value);

private:
    /// The language whose name was sent last, so that its name is only looked up when it changes.
    std::optional<SystemLanguage> _languageRead;

    /// Remembers a changed value and puts it among the properties.
    template <class Remembered, class Value>
    bool Update(Remembered& remembered, const Value& value, const char* key) {
        if (remembered == value) {
            return false;
        }
        remembered = value;
        Properties.Set(key, value);
        return true;
    }

    /// The same for a text that is read in place: a copy is made only when it changed.
    bool UpdateText(std::optional<std::string>& remembered, std::string_view value, const char* key);

    bool UpdateProfileValues(PlayerProfile& profile);
    bool UpdateLanguage();
    bool UpdatePurchaseValues(PlayerProfile& profile);
    bool UpdateHeroValues(PlayerProfile& profile);
    bool UpdateDeviceValues();
    bool UpdateServerValues();
    bool UpdateMigration();
};

}
