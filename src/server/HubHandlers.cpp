/*
 * Hands out connection tokens over HTTP and decides whether a WebSocket may join the hub. Screen
 * verifies the access token and keeps its claims on the request; Admit turns them into a current
 * identity through the database, then uses up the negotiated token. Only an admitted request gets
 * its player and session filled in.
 */
#include "server/HubHandlers.h"

#include "server/HandlerBinding.h"

#include <iostream>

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

void HubHandlers::Screen(ServerRequest& request) const {
    // A hub client hands its token in the query; the header is the fallback.
    std::string token = request.QueryValue("access_token");
    if (token.empty()) {
        token = request.Header("authorization");
    }
    request.Screened = ServerRequest::Screening{.Claims = _context.Players.Verify(token), .Fault = std::nullopt};
}

// The request must have been screened, since the claims are read without a check.
std::optional<Accounts::Identity> HubHandlers::CurrentIdentity(const ServerRequest& request) {
    Database::Transaction transaction(_context.Data);
    std::optional<Accounts::Identity> identity = _context.Players.Admit(request.Screened->Claims);
    transaction.Commit();
    return identity;
}

std::optional<ServerReply> HubHandlers::Admit(ServerRequest& request) {
    if (!request.Screened) {
        Screen(request);
    }
    std::optional<Accounts::Identity> identity;
    try {
        identity = CurrentIdentity(request);
    } catch (const std::exception& error) {
        std::cerr << "dustward-server: a hub connection could not be checked: " << error.what() << "\n";
        return ServerReply::Error(500, "the server failed");
    }
    if (!identity || identity->LoadOnly) {
        return ServerReply::Error(401, "not signed in");
    }
    // The identity is settled first, so a refused sign-in does not use up the connection token. A
    // request without an id may open without negotiating; one that repeats a used id gets 404.
    std::string connectionToken = request.QueryValue("id");
    if (!connectionToken.empty() && !_context.Realtime.TakeNegotiation(connectionToken, identity->PlayerId)) {
        return ServerReply::Error(404, "no negotiated connection with that id");
    }
    request.PlayerId = identity->PlayerId;
    request.SessionId = identity->SessionId;
    return std::nullopt;
}

}
