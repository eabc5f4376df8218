/*
 * Answers a request in two stages. Screen does what needs no database and leaves its findings in
 * request.Screened; Dispatch then finds the route, admits the caller and runs the handler in a
 * transaction. What a route's check found is held back until the caller is admitted, so a caller
 * who is not gets 401 or 403 instead. Exceptions turn into replies in Dispatch, and Answer puts
 * the envelope headers on whatever comes back, errors included.
 */
#include "server/Router.h"

#include <iostream>

namespace server {

Router::Router(Database& database, Accounts& accounts, GameSettings& settings, const ServerClock& clock)
    : _database(database), _accounts(accounts), _settings(settings), _clock(clock) {}

// A second Add with the same method and path replaces the first.
void Router::Add(std::string method, std::string path, Access access, Handler handler, Check check) {
    _routes[{std::move(method), std::move(path)}] = Route{access, std::move(handler), std::move(check)};
}

void Router::Screen(ServerRequest& request) const {
    ServerRequest::Screening screening;
    std::string token = PresentedToken(request);
    if (!token.empty()) {
        screening.Claims = _accounts.Verify(token);
    }
    const Route* route = Find(request);
    try {
        request.JsonBody();
        // An unknown path is no fault here; Dispatch answers it with 404.
        if (route && route->Checked) {
            route->Checked(request);
        }
    } catch (const BadRequest& error) {
        // A body that is no JSON object never gets this far: the dispatch answers it before it admits anyone.
        screening.Fault = error.what();
    }
    request.Screened = std::move(screening);
}

ServerReply Router::Answer(ServerRequest& request) {
    if (!request.Screened) {
        Screen(request);
    }
    ServerReply reply = Dispatch(request);
    auto envelope = _settings.EnvelopeHeaders(_clock.Now());
    reply.Headers.insert(reply.Headers.begin(), envelope.begin(), envelope.end());
    return reply;
}

ServerReply Router::Handle(ServerRequest& request) {
    ServerReply reply = Answer(request);
    reply.Finish();
    return reply;
}

std::string Router::WildcardOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    return path.substr(0, slash + 1) + "*";
}

std::string Router::PresentedToken(const ServerRequest& request) {
    std::string token = request.Header("authorization");
    if (token.empty()) {
        token = request.QueryValue("access_token");
    }
    return token;
}

const Router::Route* Router::Find(const ServerRequest& request) const {
    auto found = _routes.find({request.Method, request.Path});
    if (found == _routes.end()) {
        found = _routes.find({request.Method, WildcardOf(request.Path)});
    }
    return found == _routes.end() ? nullptr : &found->second;
}

ServerReply Router::Dispatch(ServerRequest& request) {
    const Route* route = Find(request);
    if (!route) {
        return ServerReply::Error(404, "no such path: " + request.Path);
    }
    try {
        // Called outside RunRoute, so that a bad body is answered before a transaction is opened.
        request.JsonBody();
        ServerReply reply = RunRoute(*route, request);
        // RunRoute has committed by now. A handler that throws skips this loop, so its queued work
        // does not run for changes that were not kept.
        for (const auto& work : request.AfterCommit) {
            work();
        }
        return reply;
    } catch (const Refused& error) {
        return ServerReply::Error(error.Status, error.what());
    } catch (const BadRequest& error) {
        return ServerReply::Error(400, error.what());
    } catch (const std::exception& error) {
        // The cause goes to the log only; the caller gets a fixed text.
        std::cerr << "dustward-server: " << request.Path << " failed: " << error.what() << "\n";
        return ServerReply::Error(500, "the server failed");
    }
}

ServerReply Router::RunRoute(const Route& route, ServerRequest& request) {
    // Only the path through the handler reaches Commit; a refusal or an exception leaves without
    // it.
    Database::Transaction transaction(_database);
    if (!Admit(route.Who, request)) {
        bool local = route.Who == Access::Loopback;
        return ServerReply::Error(local ? 403 : 401, local ? "only this machine may ask" : "not signed in");
    }
    if (request.Screened->Fault) {
        throw BadRequest(*request.Screened->Fault);
    }
    ServerReply reply = route.Run(request);
    transaction.Commit();
    return reply;
}

// Fills in PlayerId and SessionId for the two player kinds only, so handlers of Anyone and
// Loopback routes cannot count on them.
bool Router::Admit(Access access, ServerRequest& request) const {
    if (access == Access::Anyone) {
        return true;
    }
    if (access == Access::Loopback) {
        return request.FromLoopback;
    }
    std::optional<Accounts::Identity> identity = _accounts.Admit(request.Screened->Claims);
    if (!identity || (identity->LoadOnly && access != Access::PlayerOrLoad)) {
        return false;
    }
    request.PlayerId = identity->PlayerId;
    request.SessionId = identity->SessionId;
    return true;
}

}
