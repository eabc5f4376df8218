// The input is the body of a request to one of the server's paths, sent with the token of a logged-in player.
// Every reply must be an answer with a status, never a crash, and the other player's save must stay as it was.
// The fuzzing player leads a clan with two mates; "$CLAN" in a body stands for that clan's id, so that the paths
// only members reach are fuzzed too.

#include "server/GameServer.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace server;

namespace {

/// Every path that reads a body, the loopback ones included: the fuzzer calls as this machine. The deletions of the
/// player and its save are left out, since they would end the fuzzing player.
constexpr const char* Paths[] = {
    "auth/device",
    "auth/linkSocial",
    "auth/relinkSocial",
    "auth/unlinkSocial",
    "auth/linkedSocials",
    "auth/lookup",
    "auth/swapdevice",
    "friends/GetFriends",
    "friends/invite",
    "friends/AcceptFriend",
    "friends/RemoveFriend",
    "friends/SendEnergy",
    "friends/like",
    "friends/find",
    "hub/negotiate",
    "leaderboard/report",
    "leaderboard/get",
    "league/bucket",
    "player/update",
    "player/get",
    "hero/get",
    "player/setemail",
    "report/cheater",
    "promocodes/redeem",
    "purchases/start",
    "purchases/validate",
    "xsolla/token",
    "xsolla/status",
    "xcoin/balance",
    "xcoin/spend",
    "xcoin/purchasesreported",
    "save/save",
    "save/checkOwner",
    "save/load",
    "save/makesnapshot",
    "settings/version",
    "settings/configoverrideget",
    "admin/settings",
    "admin/mail",
    "admin/change",
    "admin/promocode",
    "admin/xcoin",
    "admin/clock",
    "clans/create",
    "clans/get",
    "clans/getclans",
    "clans/find",
    "clans/joinoffer",
    "clans/recruit",
    "clans/updateinfo",
    "clans/ChangeLeader",
    "clans/SetOfficer",
    "clans/kick",
    "clans/getinvites",
    "clans/invite",
    "clans/acceptInvite",
    "clans/removeInvite",
    "clans/members",
    "clans/getApplications",
    "clans/chat",
    "clans/send",
    "clans/addpoints",
    "clans/addcoins",
    "clans/addfee",
    "clans/gifts",
    "clans/purchases",
    "raid/get",
    "raid/result",
    "clanwar/get",
    "clanwar/moveto",
    "clanwar/getrecords",
    "admin/clan",
    "admin/clanwar",
};

/// A server over a folder of its own, never started: requests go straight to its router.
class FuzzedServer {
public:
    FuzzedServer() {
        _folder = std::filesystem::temp_directory_path() / ("dustward-fuzz-server-" + std::to_string(getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        ServerOptions options;
        options.Port = 0;
        options.DataFolder = _folder.string();
        options.Threads = 1;
        _server = std::make_unique<GameServer>(options);
        PlayerToken = Login("fuzz-player", PlayerId);
        std::string otherId;
        OtherToken = Login("fuzz-other", otherId);
        SeatInClan();
        Send("save/save", R"({"Data":"kept","Version":1})", OtherToken);
        OtherSave = Send("save/load", "{}", OtherToken).Body;
    }

    ~FuzzedServer() {
        _server.reset();
        std::filesystem::remove_all(_folder);
    }

    ServerReply Send(const std::string& path, std::string body, const std::string& token) {
        ServerRequest request;
        request.Method = "POST";
        request.Path = path;
        request.Body = std::move(body);
        request.FromLoopback = true;
        request.Headers["authorization"] = "Bearer " + token;
        request.Headers["content-type"] = "application/json";
        return _server->Routes().Handle(request);
    }

    /// Puts the fuzzing player back at the head of the clan of that name, founding it again when it is gone.
    void SeatInClan() {
        const Json seating = {{"Name", "Fuzz Clan"},
                              {"Open", true},
                              {"Leader", PlayerId},
                              {"Members", {"fuzz-mate-1", "fuzz-mate-2"}},
                              {"Messages", {{{"Sender", "fuzz-mate-1"}, {"Type", 4}, {"Gift", "clan_help.gold"}}}}};
        const ServerReply reply = Send("admin/clan", seating.dump(), PlayerToken);
        const Json body = Json::parse(reply.Body, nullptr, false);
        ClanId = body.is_object() ? FindText(body, "Id") : "";
        if (ClanId.empty()) {
            std::abort();
        }
    }

    /// The body with every "$CLAN" turned into the clan's id.
    std::string WithClan(std::string body) const {
        constexpr std::string_view Mark = "$CLAN";
        for (size_t at = body.find(Mark); at != std::string::npos; at = body.find(Mark, at + ClanId.size())) {
            body.replace(at, Mark.size(), ClanId);
        }
        return body;
    }

    std::string PlayerToken;
    std::string PlayerId;
    std::string ClanId;
    std::string OtherToken;
    std::string OtherSave;

private:
    std::string Login(const std::string& deviceId, std::string& playerId) {
        const ServerReply reply = Send("auth/device", R"({"DeviceId":")" + deviceId + R"("})", "");
        const Json body = Json::parse(reply.Body, nullptr, false);
        const std::string token = body.is_object() ? FindText(body, "Token") : "";
        playerId = body.is_object() ? FindText(body, "PlayerId") : "";
        if (token.empty() || playerId.empty()) {
            std::abort();
        }
        return token;
    }

    /// The value of the key anywhere in the reply, which may wrap its data in an envelope.
    static std::string FindText(const Json& json, const std::string& key) {
        if (json.contains(key) && json[key].is_string()) {
            return json[key].get<std::string>();
        }
        for (const Json& value : json) {
            if (value.is_object()) {
                std::string found = FindText(value, key);
                if (!found.empty()) {
                    return found;
                }
            }
        }
        return {};
    }

    std::filesystem::path _folder;
    std::unique_ptr<GameServer> _server;
};

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static FuzzedServer server;
    if (size == 0) {
        return 0;
    }
    constexpr size_t PathCount = std::size(Paths);
    const std::string path = Paths[static_cast<unsigned char>(data[0]) % PathCount];
    const ServerReply reply = server.Send(path, server.WithClan(std::string(data + 1, size - 1)), server.PlayerToken);
    if (reply.Status < 200 || reply.Status >= 600) {
        std::abort();
    }
    if (path == "clans/kick" || path == "clans/ChangeLeader" || path == "clans/create") {
        server.SeatInClan();
    }
    const bool mayTouchOthers = path.starts_with("admin/");
    if (!mayTouchOthers && server.Send("save/load", "{}", server.OtherToken).Body != server.OtherSave) {
        std::abort();
    }
    return 0;
}
