#pragma once

#include "meta/halloffame/HallOfFameConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;
struct SeasonWinnersResponse;

/// The winners of past seasons: the best player of each finished cascade season and the best clan of each finished
/// clan-war season, each within the bucket the player took part in. The device only remembers which seasons to show
/// and the winners once the server named them; a small gift can be collected once a season of each kind.
class HallOfFameComponent final : public ProfileComponentWithModel<HallOfFameComponent, HallOfFameConfig> {
public:
    /// One season and its winner.
    struct Record {
        std::int32_t Season = 0;
        std::string Id;  ///< Empty until the server named the winner.
        std::string Name;
        std::int32_t Icon = 0;
        std::string ClanId;
        std::string Clan;
        std::int32_t ClanIcon = 0;
        std::int32_t Bucket = -1;

        bool IsInitialized() const { return !Id.empty() || !ClanId.empty(); }
    };

    struct Records {
        std::vector<Record> Players;
        std::vector<Record> Clans;
    };

    /// Saved under "HallOfFame".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::int32_t Clans = 0;    ///< The clan gift waits while this is below the clan-war season's end.
        std::int32_t Players = 0;  ///< The player gift waits while this is below the cascade season's end.
        std::int32_t Day = 0;      ///< The day a gift was last seen.
        HallOfFameComponent::Records Records;
    };

    using RecordsCallback = std::function<void(const Records& records)>;

    /// A cascade season ended with the player in that bucket.
    void AddPlayerSeason(std::int32_t season, std::int32_t bucket);
    /// A clan-war season ended with the player's clan in that bucket.
    void AddClanSeason(std::int32_t season, std::int32_t bucket);
    /// Asks the server for the winners not yet known, then hands the records on, whatever the answer.
    void GetHallOfFame(RecordsCallback onCompleted);
    Ref<ReceivedRewards> CollectClanGift();
    Ref<ReceivedRewards> CollectPlayersGift();
    bool HasClanGift() const;
    bool HasPlayersGift() const;
    bool HasNotification() const;
    /// The player seasons wait for the cascade season to run.
    bool IsPlayerLocked() const;
    /// Once a gift was seen, the icon stays for the rest of the day.
    bool ShowIconInMainMenu();
    const Records& GetRecords() const { return Data().Records; }

private:
    std::int32_t CascadeSeasonEnd() const;
    std::int32_t ClanWarSeason() const;
    std::int32_t ClanWarSeasonEnd() const;
    void DropSeasonsBeforeShard();
    void AddMissingSeasons();
    void OnWinners(const SeasonWinnersResponse& reply);
    Ref<ReceivedRewards> GrantGift();
    static void Fill(std::vector<Record>& records, const std::vector<Record>& winners);
};

}
