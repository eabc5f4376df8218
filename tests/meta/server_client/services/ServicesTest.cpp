/*
 * Sets up a logged-in player whose server URL points at a loopback listener, and lets tests run
 * frames while that listener is served. Requests pile up in Peer, and Paths and BodyOf read them
 * back afterwards. Until a test sets another reply, each request gets an empty JSON object.
 */
#include "ServicesTest.h"

#include "presentation/localisation/Localization.h"

#include "engine/scene/Time.h"
#include "meta/server_client/ServerConnectionConfig.h"

namespace game {

ServicesTest::ServicesTest() {
    Localization::LoadAtOnce();
    ServerConnectionConfig::OverrideServerUrl(Peer.Address());
    IGetCurrentPlayer::SetPlayfabId("me");
    Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{});
    IGetCurrentPlayer::SetProfile(Profile);
    Peer.Reply = Ok("{}");
}

std::string ServicesTest::Ok(const std::string& body) {
    return engine::LoopbackListener::JsonReply(body);
}

std::string ServicesTest::ServerError() {
    return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

bool ServicesTest::RunUntilFor(const std::function<bool()>& done) {
    return RunUntilAnswered(Peer, done);
}

void ServicesTest::RunFor(float seconds) {
    const double until = engine::Time::Real() + seconds;
    // Frames and polling alternate on one thread, so a request sent in a frame can be answered
    // before the next one.
    while (engine::Time::Real() < until) {
        RunFrames();
        Peer.Poll();
    }
}

std::vector<std::string> ServicesTest::Paths() const {
    std::vector<std::string> paths;
    for (const engine::LoopbackListener::Request& request : Peer.Requests) {
        // Skips the space and the slash: "POST /save/load HTTP/1.1" gives "save/load", without a
        // leading slash.
        const size_t start = request.Head.find(" /") + 2;
        const size_t end = request.Head.find(' ', start);
        paths.push_back(request.Head.substr(start, end - start));
    }
    return paths;
}

std::string ServicesTest::BodyOf(const std::string& path) const {
    const std::vector<std::string> paths = Paths();
    // Paths and Requests share their indices. Counting down finds the latest match first, and
    // testing before the decrement keeps the unsigned index valid for an empty list.
    for (size_t index = paths.size(); index-- > 0;) {
        if (paths[index] == path) {
            return Peer.Requests[index].Body;
        }
    }
    return {};
}

}
