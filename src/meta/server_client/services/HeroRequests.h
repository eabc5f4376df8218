#pragma once

#include "meta/server_client/ServerComponent.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PublicHeroInfo;
class TimeComponent;
struct BotHeroLooks;
struct HeroesResponse;

/// Gives every screen and mode the published hero of any player by id. A lookup never waits: it answers from
/// memory, else from the server's text kept on the device, else with a hero made on the device, and refreshes it
/// from the server behind the caller's back, the heroes asked for within a few frames in one request.
class HeroRequests final : public ServerComponent {
public:
    /// Seconds of server time between two refreshes of one hero.
    static constexpr int SyncDataTimeInteval = 60;
    /// Frames that lookups wait for each other, to travel in one request.
    static constexpr int BatchFrames = 10;

    std::map<std::string, Ref<PublicHeroInfo>, std::less<>> CacheHeroInfo;
    RoutineHandle RequestRoutine;
    std::vector<Ref<PublicHeroInfo>> ForRequest;
    /// Players whose hero is queued or in flight.
    std::set<std::string, std::less<>> InRequest;

    TimeComponent& Time() const;

    /// Never null.
    Ref<PublicHeroInfo> GetHeroInfo(std::string_view playfabId);
    /// Sends the waiting heroes as one batch.
    void RequestHeroesInfo();
    /// Publishes the player's card with the hero, after an equipment change.
    void UpdateHeroInfo();

    static std::string GetKey(std::string_view playfabId);
    /// (r x rnd + 1) x (end - start) x (value - from) / (to - from) + start, truncated toward zero.
    static int GetValue(float value, float from, float to, float start, float end, float rnd, float r);
    static float GetValueFloat(float value, float from, float to, float start, float end, float rnd, float r);

private:
    Ref<PublicHeroInfo> MakeHero(const std::string& playfabId);
    /// The profile's hero, equipment and pet configurations that made-up heroes draw from.
    BotHeroLooks Looks() const;
    void FillBotHero(PublicHeroInfo& hero);
    /// A stranger's power: that of the card, else the player's own.
    int PlaceholderPower(const std::string& playfabId);
    void FillPlaceholderHero(PublicHeroInfo& hero);
    void Queue(const Ref<PublicHeroInfo>& hero);
    void OnHeroes(const std::vector<Ref<PublicHeroInfo>>& batch, const HeroesResponse* reply, bool success);
};

}
