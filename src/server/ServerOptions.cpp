#include "server/ServerOptions.h"

#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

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
  POST /admin/clan      {"Name": "...", "Leader": "...", "Members": [...], "Officers": [...], "Applicants": [...]}
  POST /admin/clanwar   {"Config": {...}} or {"ClanId": "...", "Against": "..."} or {"ClanId": "...", "End": true}
                        or {"Seat": {"Player": "...", "Object": 0, "Point": 0}}
  POST /settings/configoverrideset, /settings/configoverridelist, /settings/configoverridedelete)";

/// Accepts a whole number from smallest to largest; otherwise says what the option takes.
CLI::Validator WholeNumber(long long smallest, long long largest, std::string takes) {
    return CLI::Validator(
        [smallest, largest, takes](const std::string& text) {
            try {
                size_t used = 0;
                const long long number = std::stoll(text, &used);
                if (used == text.size() && number >= smallest && number <= largest) {
                    return std::string();
                }
            } catch (const std::logic_error&) {
            }
            return "\"" + text + "\" is not " + takes;
        },
        "");
}

/// One sentence for a mistake on the command line: what the parser says after the option's name, or the whole.
std::string Explain(const CLI::Error& error) {
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        return "it does not take " + message.substr(message.find(": ") + 2);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        return message.substr(0, message.find(':')) + " needs a value after it";
    }
    const size_t colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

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
        ->capture_default_str()
        ->check(WholeNumber(0, 65535, "a port: give one from 1 to 65535, or 0 for any free one"));
    parser.add_option("--host", options.Host, "The address to listen on")->capture_default_str();
    parser.add_option("--data-dir", options.DataFolder, "Where the database is kept")->capture_default_str();
    parser.add_option("--threads", options.Threads, "Threads that read and write the network")
        ->capture_default_str()
        ->check(WholeNumber(1, 64, "a number of threads: give one from 1 to 64"));
    parser.add_option("--clock-offset", options.ClockOffset, "Seconds added to the server's clock")
        ->check(WholeNumber(std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(),
                            "a number of seconds: give a whole number, less than 0 to go back"));
    parser.add_option("--maintenance", options.Maintenance, "A maintenance message; empty ends maintenance");
    parser.add_option("--required-version", options.RequiredVersion, "The lowest game version allowed");
    parser.add_option("--disabled-features", options.DisabledFeatures, "Feature names separated by commas");
    parser.add_option("--clan-war-config", options.ClanWarConfig,
                      "The clan war's ClanWarConfig.json (default: the one of the game's build)");
    parser.add_option("--clan-config", options.ClanConfig,
                      "The ClanConfig.json whose levels clans rise by (default: the game's own)");
    parser.footer(Footer);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp& help) {
        std::exit(parser.exit(help));
    } catch (const CLI::ParseError& error) {
        std::cerr << "dustward-server: " << Explain(error) << ". dustward-server --help lists the options.\n";
        std::exit(2);
    }
    return options;
}

}
