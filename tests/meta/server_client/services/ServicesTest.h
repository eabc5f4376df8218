#pragma once

#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerConnection.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <string>
#include <vector>

namespace game {

/// A logged-in profile whose server is a listener on loopback. The listener answers every request with Reply.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();

    /// A 200 with a JSON body.
    static std::string Ok(const std::string& body);
    static std::string ServerError();

    /// Runs frames, serving the listener, until the condition holds or ten seconds pass.
    template <class Condition>
    bool RunUntil(Condition done);
    /// Runs frames for this much of the game's real time, serving the listener.
    void RunFor(float seconds);

    /// The paths of the requests the listener took, in order.
    std::vector<std::string> Paths() const;
    /// The body of the last request to that path; empty when there was none.
    std::string BodyOf(const std::string& path) const;

    ServerConnection& Server() const { return Profile->Server(); }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;

private:
    bool RunUntilFor(const std::function<bool()>& done);
};

template <class Condition>
bool ServicesTest::RunUntil(Condition done) {
    return RunUntilFor(done);
}

}
