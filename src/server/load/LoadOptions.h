#pragma once

#include <string>

namespace server {

/// How dustward-server-load was started: the server to load, how many players, for how long and how busily.
struct LoadOptions {
    std::string Host = "127.0.0.1";
    unsigned short Port = 5171;
    int Clients = 1000;
    int Seconds = 60;
    /// Seconds over which the players arrive, logging in and opening their hub connections, before the measured
    /// time begins.
    int RampSeconds = 10;
    /// What each player waits between two requests, as a player between two actions.
    int ThinkMilliseconds = 100;
    /// How often each player sends the hub a message that the server answers.
    int HubEveryMilliseconds = 5000;
    /// Percent of the players that play in clans, about 30 to a clan: one founds it, the others join.
    int ClanPercent = 30;
    /// Percent of the players that open menus: friends, leaderboards, the league's group and the arena.
    int MenuPercent = 10;
    int Threads = 4;
    /// The server's process, whose memory, threads and open files are sampled; 0 samples nothing.
    int ServerProcess = 0;

    /// The options of a command line. Prints the help, or one line about a bad option, and exits for those.
    static LoadOptions Parse(int count, char** arguments);
};

}
