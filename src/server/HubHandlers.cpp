#include "server/HubHandlers.h"

#include "server/HandlerBinding.h"

namespace server {

void HubHandlers::Register(Router& router) {
    router.Add("POST", "hub/negotiate", Router::Access::Player, Bind(this, &HubHandlers::Negotiate));
}

ServerReply HubHandlers::Negotiate(ServerRequest& request) {
    std::string token = _context.Realtime.Negotiate(request.PlayerId);
    Json transports = Json::array({{{"transport", "WebSockets"}, {"transferFormats", Json::array({"Text"})}}});
    return ServerReply::FromJson({{"negotiateVersion", request.QueryValue("negotiateVersion") == "1" ? 1 : 0},
                                  {"connectionId", token},
                                  {"connectionToken", token},
                                  {"availableTransports", transports}});
}

std::optional<ServerReply> HubHandlers::Admit(ServerRequest& request) {
    std::string token = request.QueryValue("access_token");
    if (token.empty()) {
        token = request.Header("authorization");
    }
    std::optional<Accounts::Identity> identity;
    {
        Database::Transaction transaction(_context.Data);
        identity = _context.Players.Authenticate(token);
        transaction.Commit();
    }
    if (!identity || identity->LoadOnly) {
        return ServerReply::Error(401, "not signed in");
    }
    std::string connectionToken = request.QueryValue("id");
    if (!connectionToken.empty() && !_context.Realtime.TakeNegotiation(connectionToken, identity->PlayerId)) {
        return ServerReply::Error(404, "no negotiated connection with that id");
    }
    request.PlayerId = identity->PlayerId;
    request.SessionId = identity->SessionId;
    return std::nullopt;
}

}
