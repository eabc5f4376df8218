#include "server/ServerOptions.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace server {

namespace {

constexpr const char* Footer =
    R"(Every request is answered with the envelope headers; the game's server list, settings and
mails can be changed while it runs, from this machine only:
  POST /admin/settings  {"Maintenance": "...", "RequiredVersion": "1.2.0", "DisabledFeatures": "Shop,Clans",
                         "KillToken": "...", "KillMessage": "...", "KillHard": false, "ServersToken": "...",
                         "ShardSeasons": "3,5"}
  POST /admin/clock     {"Offset": 86400} or {"Advance": 3600}
  POST /admin/mail      {"PlayerId": "...", "Mail": {"Header": "...", "Text": "...", "Rewards": [...]}}
  POST /admin/change    {"PlayerId": "...", "Id": "Resources", "Data": "{...}"}
  POST /admin/servers   {"Servers": [{"Name": "...", "MainUrl": "...", "SaveUrl": "...", "Enabled": true}]}
  POST /admin/push      {"PlayerId": "...", "Target": "RefreshClan", "Argument": {...}}
  POST /settings/configoverrideset, /settings/configoverridelist, /settings/configoverridedelete)";

}

std::string ServerOptions::GameDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/dustward";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/dustward";
}

ServerOptions ServerOptions::Parse(int count, char** arguments) {
    ServerOptions options;
    options.DataFolder = GameDataFolder();
    CLI::App parser("The game server of Dustward: accounts, cloud saves, friends, leaderboards and the realtime hub.",
                    "dustward-server");
    parser.add_option("--port", options.Port, "The TCP port (0: any free one, printed at start)")
        ->capture_default_str();
    parser.add_option("--host", options.Host, "The address to listen on")->capture_default_str();
    parser.add_option("--data-dir", options.DataFolder, "Where the database is kept")->capture_default_str();
    parser.add_option("--threads", options.Threads, "Threads that read and write the network")
        ->capture_default_str()
        ->check(CLI::Range(1, 64));
    parser.add_option("--clock-offset", options.ClockOffset, "Seconds added to the server's clock");
    parser.add_option("--maintenance", options.Maintenance, "A maintenance message; empty ends maintenance");
    parser.add_option("--required-version", options.RequiredVersion, "The lowest game version allowed");
    parser.add_option("--disabled-features", options.DisabledFeatures, "Feature names separated by commas");
    parser.footer(Footer);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp& help) {
        std::exit(parser.exit(help));
    } catch (const CLI::ParseError& error) {
        std::cerr << "dustward-server: " << error.what() << " (see --help)\n";
        std::exit(2);
    }
    return options;
}

}
