#pragma once

#include "meta/analytics/Analytics.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The player's analytics user properties. Each call compares the current values with those sent last and hands out
/// the whole set when any of them changed.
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
    /// The frame whose device and server values were read last. Reading them copies records of the server registry,
    /// so that they are read once a frame, however many events the frame sends.
    int _deviceAndServerFrame = -1;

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

    bool UpdateProfileValues(PlayerProfile& profile);
    bool UpdatePurchaseValues(PlayerProfile& profile);
    bool UpdateHeroValues(PlayerProfile& profile);
    bool UpdateDeviceValues();
    bool UpdateServerValues();
    bool UpdateMigration();
};

}
