/*
 * Turns the command line into LoadOptions by binding each option to a field, whose default stays
 * when the option is absent. Ranges are checked one option at a time during the parse, and the two
 * percentages together after it. Help and errors both end the process here, so a caller receives
 * only options that passed these checks.
 */
#include "server/load/LoadOptions.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace server {

LoadOptions LoadOptions::Parse(int count, char** arguments) {
    LoadOptions options;
    CLI::App parser("Loads a running dustward-server with players that log in, keep their hub connection open and "
                    "ping it, upload their records, read cards, play in clans and open menus; prints each path's "
                    "latency and the server's use.",
                    "dustward-server-load");
    parser.add_option("--host", options.Host, "The server's address")->capture_default_str();
    parser.add_option("--port", options.Port, "The server's port")->capture_default_str()->check(CLI::Range(1, 65535));
    parser.add_option("--clients", options.Clients, "Players, each with a hub connection and an HTTP connection")
        ->capture_default_str()
        ->check(CLI::Range(5, 20000));
    // At least 1, because the report divides its counts by the measured seconds.
    parser.add_option("--seconds", options.Seconds, "Measured seconds")
        ->capture_default_str()
        ->check(CLI::Range(1, 3600));
    // With 0, all players arrive at the start and the measured time begins at that same moment.
    parser.add_option("--ramp", options.RampSeconds, "Seconds over which the players arrive")
        ->capture_default_str()
        ->check(CLI::Range(0, 600));
    parser.add_option("--think-ms", options.ThinkMilliseconds, "Milliseconds each player waits between requests")
        ->capture_default_str()
        ->check(CLI::Range(0, 60000));
    parser.add_option("--hub-every-ms", options.HubEveryMilliseconds, "Milliseconds between a player's hub messages")
        ->capture_default_str()
        ->check(CLI::Range(100, 60000));
    parser.add_option("--clans", options.ClanPercent, "Percent of the players that play in clans")
        ->capture_default_str()
        ->check(CLI::Range(0, 100));
    parser.add_option("--menus", options.MenuPercent, "Percent of the players that open menus")
        ->capture_default_str()
        ->check(CLI::Range(0, 100));
    parser.add_option("--threads", options.Threads, "Threads of the load")
        ->capture_default_str()
        ->check(CLI::Range(1, 64));
    // The check applies to a value that was given, so the default 0, which turns sampling off,
    // passes while a typed 0 is refused.
    parser.add_option("--server-pid", options.ServerProcess, "The server's process, to sample its memory and files")
        ->check(CLI::PositiveNumber);
    try {
        parser.parse(count, arguments);
        // Each share can pass its own range and still be too much: 60 and 50 make 110. Throwing
        // inside the try sends this down the same exit path as a parse error.
        if (options.ClanPercent + options.MenuPercent > 100) {
            throw CLI::ValidationError("--clans and --menus", "add up to more than 100 percent");
        }
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too; exit prints the fitting text and returns
        // 0 for help, nonzero for an error.
        std::exit(parser.exit(error));
    }
    return options;
}

}
