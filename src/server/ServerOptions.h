#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server {

/// How dustward-server was started.
struct ServerOptions {
    std::string Host = "127.0.0.1";
    unsigned short Port = 5171;
    std::string DataFolder;
    int Threads = 4;
    std::optional<long long> ClockOffset;  ///< Seconds; kept in the database once given.
    std::optional<std::string> Maintenance;
    std::optional<std::string> RequiredVersion;
    std::optional<std::string> DisabledFeatures;
    std::string ClanWarConfig;  ///< Empty: the file of the game's build, found beside the program.
    std::string ClanConfig;     ///< Empty: the game's own clan configuration, found beside the program.

    /// The options of a command line. Prints the help, or one line about a bad option, and exits for those.
    static ServerOptions Parse(int count, char** arguments);
    /// Where the game keeps its data: $XDG_DATA_HOME/dustward, else ~/.local/share/dustward.
    static std::string GameDataFolder();
};

}
