#pragma once

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/GameSettings.h"
#include "server/Hub.h"
#include "server/Router.h"
#include "server/ServerClock.h"

namespace server {

/// What every handler group works with; all of it outlives the handlers.
struct ServerContext {
    Database& Data;
    ServerClock& Clock;
    Accounts& Players;
    GameSettings& Settings;
    Hub& Realtime;
};

}
