#pragma once

#include "server/Accounts.h"
#include "server/GameSettings.h"
#include "server/ServerRequest.h"

#include <functional>
#include <map>
#include <string>

namespace server {

/// Finds the handler of a request by its method and its exact, case-sensitive path, checks who may call it, runs it
/// in one database transaction and puts the envelope on the reply. A path without a handler answers 404. A route
/// whose path ends in "/*" takes every path below it of one more segment that has no route of its own.
class Router {
public:
    enum class Access {
        Anyone,
        Player,        ///< A token of the player's current session.
        PlayerOrLoad,  ///< The same, or a token that may only read the player's cloud save.
        Loopback,      ///< Only a client on this machine.
    };
    using Handler = std::function<ServerReply(ServerRequest&)>;
    /// A route's check of the request alone, which reads no database: it throws BadRequest for a request the handler
    /// would refuse. It runs before the request waits for the database, and its refusal is answered in the place of
    /// the handler's, once the caller is admitted.
    using Check = std::function<void(const ServerRequest&)>;

    Router(Database& database, Accounts& accounts, GameSettings& settings, const ServerClock& clock);

    void Add(std::string method, std::string path, Access access, Handler handler, Check check = {});
    /// Does what needs no database, on any thread and before the request waits for the database: parses the body,
    /// checks the signature of the token presented and runs the route's check. Never throws.
    void Screen(ServerRequest& request) const;
    /// Never throws: a handler's failure becomes a 400 or 500 reply. Screens the request first unless it was screened,
    /// and leaves a body that is still to write for the caller to finish (ServerReply::Finish).
    ServerReply Answer(ServerRequest& request);
    /// Answer with the body written.
    ServerReply Handle(ServerRequest& request);

private:
    struct Route {
        Access Who;
        Handler Run;
        Check Checked;
    };

    /// "a/b/c" gives "a/b/*".
    static std::string WildcardOf(const std::string& path);
    /// The token of an "Authorization" header, else of the query's "access_token".
    static std::string PresentedToken(const ServerRequest& request);
    const Route* Find(const ServerRequest& request) const;
    ServerReply Dispatch(ServerRequest& request);
    ServerReply RunRoute(const Route& route, ServerRequest& request);
    bool Admit(Access access, ServerRequest& request) const;

    Database& _database;
    Accounts& _accounts;
    GameSettings& _settings;
    const ServerClock& _clock;
    std::map<std::pair<std::string, std::string>, Route> _routes;
};

}
