#include "app/launch/CommandLine.h"

#include "engine/build_info/BuildInfo.h"
#include "engine/format/Text.h"
#include "engine/script/ScriptCommands.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>

namespace game::CommandLine {

using namespace engine;

namespace {

// The log file looks for this among the arguments by itself; a long name with one dash is beyond the parser.
constexpr const char* NoLogFileSwitch = "-noLogToFile";

constexpr int SmallestSide = 16;
constexpr int LargestSide = 8192;

std::string GameContentFolder() {
    return BuildInfo::SourceRoot() + "/content";
}

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/dustward";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/dustward";
}

void ParseOrExit(CLI::App& parser, std::vector<std::string> arguments) {
    parser.set_version_flag("--version", "Dustward " + BuildInfo::Version());
    std::ranges::reverse(arguments);
    try {
        parser.parse(arguments);
    } catch (const CLI::ParseError& error) {
        std::exit(parser.exit(error) == 0 ? 0 : 2);
    }
}

}

GameOptions ParseGame(int count, char** arguments) {
    GameOptions options{.Launch = {.DataFolder = DefaultDataFolder(),
                                   .Seed = std::random_device()(),
                                   .StartScene = StartSceneName,
                                   .Arguments = {arguments + 1, arguments + count}},
                        .ContentFolder = GameContentFolder()};
    CLI::App parser("Dustward, an action role-playing game.", "dustward");
    parser.add_option("--data-dir", options.Launch.DataFolder, "Where saves and logs are kept")->capture_default_str();
    parser.add_option("--content", options.ContentFolder, "The content folder")->check(CLI::ExistingDirectory);
    parser.add_option("--seed", options.Launch.Seed, "Makes everything random repeat");
    parser.add_option("--level", options.Run.Level, "The level to start at")->check(CLI::PositiveNumber);
    parser.add_flag("--autoplay", options.Run.Autoplay, "Lets the bot play the hero");
    std::string server;
    bool offline = false;
    parser.add_option("--server", server, "The game server: an https address, or http on this machine");
    parser.add_flag("--offline", offline, "Plays without the game server");
    parser.footer(std::string(NoLogFileSwitch) + " keeps the game from writing a log file.");

    std::vector<std::string> known = options.Launch.Arguments;
    std::erase(known, NoLogFileSwitch);
    ParseOrExit(parser, known);
    return options;
}

DriveOptions ParseDrive(int count, char** arguments) {
    DriveOptions options;
    std::string size = "540x960";
    CLI::App parser("Plays Dustward by a script, offscreen and on a virtual clock.", "dustward-drive");
    parser.add_option("SCRIPT", options.Script, "See docs/scenarios.md")->required();
    parser.add_option("--out", options.OutFolder, "Where screenshots go (default: build/shots/<script>)");
    parser.add_option("--seed", options.Seed, "Of everything random")->capture_default_str();
    parser.add_option("--size", size, "Of the window")->capture_default_str()->check([](const std::string& text) {
        return std::string(ParseSize(text) ? "" : "give it as 540x960");
    });
    parser.footer(ScriptCommands::Help());
    ParseOrExit(parser, {arguments + 1, arguments + count});

    options.WindowSize = *ParseSize(size);
    if (options.OutFolder.empty()) {
        const std::string name = std::filesystem::path(options.Script).stem();
        options.OutFolder = BuildInfo::SourceRoot() + "/build/shots/" + name;
    }
    return options;
}

std::vector<std::string> ParseContentCheck(int count, char** arguments) {
    std::vector<std::string> folders;
    CLI::App parser("Loads every asset, template and scene, and reports each fault.", "dustward-content-check");
    parser.add_option("--content", folders, "The content folder; a second one lies over the first")
        ->check(CLI::ExistingDirectory);
    ParseOrExit(parser, {arguments + 1, arguments + count});
    return folders.empty() ? std::vector{GameContentFolder()} : folders;
}

std::vector<std::string> TestContentFolders() {
    return {GameContentFolder(), BuildInfo::SourceRoot() + "/tests/content"};
}

std::optional<Vector2Int> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = engine::Text::Split(text, "x");
    if (sides.size() != 2) {
        return std::nullopt;
    }
    const Vector2Int size{engine::Text::ParseInt(sides[0]).value_or(0), engine::Text::ParseInt(sides[1]).value_or(0)};
    if (std::min(size.X, size.Y) < SmallestSide || std::max(size.X, size.Y) > LargestSide) {
        return std::nullopt;
    }
    return size;
}

}
