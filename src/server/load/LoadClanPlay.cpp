#include "server/load/LoadClanPlay.h"

#include "server/ClanChatHandlers.h"
#include "server/ClanChatLog.h"
#include "server/ClanContributionHandlers.h"
#include "server/RaidHandlers.h"
#include "server/load/LoadClient.h"

#include <algorithm>

namespace server {

using boost::asio::awaitable;

namespace {

/// How long a member waits for its clan's founder before it counts the clan as never founded.
constexpr auto FoundingPatience = std::chrono::seconds(30);
constexpr auto FoundingPoll = std::chrono::milliseconds(50);
constexpr int ActionsInTurn = 6;
constexpr long long PointsInBatch = 25;
constexpr long long CoinsInBatch = 10;
/// A raid battle's share of each boss: small enough that a clan's battles of a day leave the bosses alive.
constexpr double RaidShare = 0.0005;
constexpr int RaidBosses = 3;

/// The clan configuration the game sends with its points, from which the server works out the level.
Json PointsConfig() {
    return {{"PointsByLevel", Json::array({0, 500, 1500, 3000, 5000, 8000})}, {"PointsStep", 4000}};
}

bool HelpedBy(const Json& message, const std::string& playerId) {
    const Json& help = message["Help"];
    return help.is_array() && std::ranges::find(help, Json(playerId)) != help.end();
}

/// Whether the player's answer to a help request of the chat counts: another member's while it is not yet full,
/// the sender's own claim once it is.
bool Answerable(const Json& message, const std::string& playerId) {
    if (!message.is_object() || message.value("Type", -1) != ClanChatLog::Boost || message.value("Removed", false)) {
        return false;
    }
    if (!message["Help"].is_array() || HelpedBy(message, playerId)) {
        return false;
    }
    const int helpers = static_cast<int>(message["Help"].size());
    const bool own = message.value("Sender", std::string()) == playerId;
    return own ? helpers >= ClanChatHandlers::HelpAmount : helpers < ClanChatHandlers::HelpAmount;
}

}

LoadClanPlay::LoadClanPlay(LoadClient& player, int clan, bool founds) : _player(player), _clan(clan), _founds(founds) {}

awaitable<bool> LoadClanPlay::Enter() {
    if (_founds) {
        co_return co_await Found();
    }
    co_return co_await Join();
}

awaitable<bool> LoadClanPlay::Found() {
    LoadRun& run = _player.Load();
    const Json clan = {{"Name", run.ClanName(_clan)},
                       {"Description", "A clan of the load"},
                       {"Icon", 0},
                       {"Open", true},
                       {"MinLevel", 0}};
    std::optional<Json> founded = co_await _player.Ask("clans/create", clan, {}, LoadClient::Timing::Always);
    if (!founded) {
        co_return false;
    }
    _clanId = founded->value("Id", std::string());
    if (_clanId.empty()) {
        run.Figures().Fail("clans/create", "the name was taken");
        co_return false;
    }
    run.SetClanId(_clan, _clanId);
    co_return true;
}

/// Waits for the founder, finds the clan by its name as a player searches for it, and joins it.
awaitable<bool> LoadClanPlay::Join() {
    LoadRun& run = _player.Load();
    const auto giveUp = std::chrono::steady_clock::now() + FoundingPatience;
    while (run.ClanId(_clan).empty() && std::chrono::steady_clock::now() < giveUp) {
        co_await _player.Wait(FoundingPoll);
    }
    const std::string founded = run.ClanId(_clan);
    if (founded.empty()) {
        run.Figures().Fail("clans/acceptInvite", "the clan was never founded");
        co_return false;
    }
    std::optional<Json> found = co_await _player.Ask("clans/find", {{"Name", run.ClanName(_clan)}, {"Level", 1}}, {},
                                                     LoadClient::Timing::Always);
    if (!found) {
        co_return false;
    }
    const Json& clans = (*found)["Clans"];
    const bool listed = clans.is_array() && std::ranges::any_of(clans, [&founded](const Json& clan) {
                            return clan.is_object() && clan.value("Id", std::string()) == founded;
                        });
    if (!listed) {
        run.Figures().Fail("clans/find", "the clan is not among the found ones");
        co_return false;
    }
    std::optional<Json> joined = co_await _player.Ask(
        "clans/acceptInvite", {{"ClanId", founded}, {"Id", _player.PlayerId()}}, {}, LoadClient::Timing::Always);
    if (!joined) {
        co_return false;
    }
    if (joined->value("Status", 0) != ClanStore::Member) {
        run.Figures().Fail("clans/acceptInvite", "not let in: " + joined->dump().substr(0, 80));
        co_return false;
    }
    _clanId = founded;
    co_return true;
}

awaitable<void> LoadClanPlay::Step() {
    switch (_steps++ % ActionsInTurn) {
    case 0:
        co_await OpenClan();
        break;
    case 1:
        co_await (_askedHelp ? WriteChat() : AskHelp());
        break;
    case 2:
        co_await ReportPoints();
        break;
    case 3:
        co_await FightRaid();
        break;
    case 4:
        co_await Contribute();
        break;
    default:
        co_await WriteChat();
        break;
    }
}

/// The clan's screen: the clan, its members and its chat, in which it answers one help request.
awaitable<void> LoadClanPlay::OpenClan() {
    if (!co_await _player.Ask("clans/get", {{"Id", _clanId}})) {
        co_return;
    }
    if (!co_await _player.Ask("clans/members", {{"ClanId", _clanId}})) {
        co_return;
    }
    std::optional<Json> chat = co_await _player.Ask("clans/chat", {{"Id", _clanId}, {"PlayerId", _player.PlayerId()}});
    if (chat) {
        co_await AnswerHelp((*chat)["Messages"]);
    }
}

awaitable<void> LoadClanPlay::AnswerHelp(const Json& messages) {
    if (!messages.is_array()) {
        _player.Load().Figures().Fail("clans/chat", "no messages in the reply");
        co_return;
    }
    auto request =
        std::ranges::find_if(messages, [this](const Json& message) { return Answerable(message, _player.PlayerId()); });
    if (request == messages.end()) {
        co_return;
    }
    co_await _player.Ask("clans/send", {{"Id", _clanId}, {"Message", *request}}, "clans/send help answer");
}

awaitable<void> LoadClanPlay::WriteChat() {
    const Json line = {{"Type", ClanChatLog::Message},
                       {"Sender", _player.PlayerId()},
                       {"Timestamp", 0},
                       {"Message", "Line " + std::to_string(++_lines) + " of the load"}};
    co_await _player.Ask("clans/send", {{"Id", _clanId}, {"Message", line}});
}

awaitable<void> LoadClanPlay::AskHelp() {
    _askedHelp = true;
    const Json request = {{"Type", ClanChatLog::Boost},
                          {"Sender", _player.PlayerId()},
                          {"Timestamp", 0},
                          {"Message", ""},
                          {"Gift", "Energy"}};
    co_await _player.Ask("clans/send", {{"Id", _clanId}, {"Message", request}}, "clans/send help request");
}

awaitable<void> LoadClanPlay::ReportPoints() {
    const Json batch = {{"ClanId", _clanId},
                        {"PlayerId", _player.PlayerId()},
                        {"Points", PointsInBatch},
                        {"Timestamp", ++_batches},
                        {"Config", PointsConfig()}};
    co_await _player.Ask("clans/addpoints", batch);
}

/// Reads the raid once for its start, then fights its battles while the day has some left; after that it only
/// looks at the raid, as a player whose battles are spent.
awaitable<void> LoadClanPlay::FightRaid() {
    if (_raidStamp == 0 || _battles >= RaidHandlers::MostBattlesADay) {
        std::optional<Json> raid = co_await _player.Ask("raid/get", {{"Id", _clanId}});
        if (!raid || !(*raid)["Timestamp"].is_number_integer()) {
            if (raid) {
                _player.Load().Figures().Fail("raid/get", "no raid in the reply");
            }
            co_return;
        }
        _raidStamp = (*raid)["Timestamp"];
        co_return;
    }
    Json shares = Json::array();
    for (int boss = 0; boss < RaidBosses; ++boss) {
        shares.push_back(boss == _battles % RaidBosses ? RaidShare : 0.0);
    }
    ++_battles;
    co_await _player.Ask("raid/result", {{"Id", _clanId}, {"Levels", 1}, {"HP", shares}, {"Timestamp", _raidStamp}});
}

/// A donation while the day allows one more, and between them the coins of the clans' contest.
awaitable<void> LoadClanPlay::Contribute() {
    const bool donates = _steps / ActionsInTurn % 2 == 0 && _fees < ClanContributionHandlers::MostFeesADay;
    if (donates) {
        ++_fees;
        co_await _player.Ask("clans/addfee", {{"ClanId", _clanId}, {"Count", 1}});
        co_return;
    }
    const Json coins = {{"ClanId", _clanId}, {"Coins", CoinsInBatch}, {"Season", -1}, {"Timestamp", ++_batches}};
    co_await _player.Ask("clans/addcoins", coins);
}

}
