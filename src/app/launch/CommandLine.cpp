/*
 * Turns the arguments of four programs into option structs or folder lists, with CLI11 doing the
 * parsing. Each parse function fills in its defaults, declares its options on a parser and hands
 * the arguments to ParseOrExit, which returns only when they were accepted, so the code after that
 * call may rely on the checks. Validators word their own complaints, and Explain turns the
 * parser's errors into one sentence with the program's name. Window sizes are read by ParseSize,
 * which the script command for resizing uses too.
 */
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
    // An absolute XDG_DATA_HOME wins: "/data" gives "/data/dustward". A relative or empty one is
    // passed over for .local/share under HOME, or under the current folder when HOME is not set.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/dustward";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/dustward";
}

/// What follows "name: " in a message of the parser, or all of it.
std::string AfterName(const std::string& message) {
    // Cuts at the first ": " only, so a colon within the complaint itself survives: "--seed: "x"
    // is not a seed: give a whole number" loses just "--seed: ".
    const size_t colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

/// What precedes ": " in a message of the parser: the option it is about.
std::string NameIn(const std::string& message) {
    return message.substr(0, message.find(':'));
}

/// The parser lists what it did not expect last first.
std::string InGivenOrder(const std::string& list) {
    std::vector<std::string> words = Text::Split(list, " ");
    std::ranges::reverse(words);
    return Text::Join(" ", words);
}

/// One sentence a player understands for each mistake the parser finds, with the way to the list of options.
std::string Explain(const CLI::App* parser, const CLI::Error& error) {
    // The branches below rest on the wording of CLI11's messages, so a change of that library's
    // version calls for a look at each of them.
    const std::string program = parser->get_name();
    const std::string message = error.what();
    std::string sentence;
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        sentence = "it does not take " + InGivenOrder(AfterName(message));
    } else if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        // The message reads "SCRIPT is required", so the text before the first space is the name.
        sentence =
            "give it " + message.substr(0, message.find(' ')) + ", as in " + program + " tests/scenarios/hud.drive";
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        sentence = NameIn(message) + " needs a value after it";
    } else if (dynamic_cast<const CLI::ValidationError*>(&error)) {
        sentence = AfterName(message);
    } else if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        const std::string given = AfterName(message);
        // From "NAME = abc" this makes: NAME cannot take "abc". The 3 below is the length of " =
        // ".
        const size_t equals = given.find(" = ");
        sentence = equals == std::string::npos
                       ? given
                       : given.substr(0, equals) + " cannot take \"" + given.substr(equals + 3) + "\"";
    } else {
        sentence = message;
    }
    return program + ": " + sentence + ". " + program + " --help lists the options.\n";
}

void ParseOrExit(CLI::App& parser, std::vector<std::string> arguments) {
    parser.set_version_flag("--version", "Dustward " + BuildInfo::Version());
    parser.failure_message(Explain);
    // This overload of parse takes its arguments last first.
    std::ranges::reverse(arguments);
    try {
        parser.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as exceptions too, with exit code 0. Its mistakes
        // have various codes of their own, and all of them become 2 here.
        std::exit(parser.exit(error) == 0 ? 0 : 2);
    }
}

/// Accepts a whole number from the smallest on; otherwise says, with the option, what it takes.
CLI::Validator WholeNumberFrom(long long smallest, std::string takes) {
    // A validator of CLI11 answers with an empty text to accept and with the complaint to refuse.
    // Text that gives no number is refused just like a number that is too small.
    return CLI::Validator(
        [smallest, takes](const std::string& text) {
            const std::optional<long long> number = Text::ParseInt64(text);
            if (number && *number >= smallest) {
                return std::string();
            }
            return "\"" + text + "\" is not " + takes;
        },
        "");
}

/// Accepts a folder that is there.
CLI::Validator ExistingFolder() {
    return CLI::Validator(
        [](const std::string& text) {
            if (std::filesystem::is_directory(text)) {
                return std::string();
            }
            return "there is no folder \"" + text + "\" to take the content from";
        },
        "FOLDER");
}

}

GameOptions ParseGame(int count, char** arguments) {
    // The first argument is the program's name and is left out, so count must be at least 1. The
    // seed is drawn anew at each start unless --seed replaces it.
    GameOptions options{.Launch = {.DataFolder = DefaultDataFolder(),
                                   .Seed = std::random_device()(),
                                   .StartScene = StartSceneName,
                                   .Arguments = {arguments + 1, arguments + count}},
                        .ContentFolder = GameContentFolder()};
    CLI::App parser("Dustward, an action role-playing game.", "dustward");
    parser.add_option("--data-dir", options.Launch.DataFolder, "Where saves and logs are kept")->capture_default_str();
    // The check runs on a folder given on the command line, not on the default.
    parser.add_option("--content", options.ContentFolder, "The content folder")->check(ExistingFolder());
    parser.add_option("--seed", options.Launch.Seed, "Makes everything random repeat")
        ->check(WholeNumberFrom(0, "a seed: give a whole number from 0 up"));
    parser.add_option("--level", options.Run.Level, "The level to start at")
        ->check(WholeNumberFrom(1, "a level: the levels run from 1 to the end of the level map, and a larger "
                                   "number starts the last one"));
    parser.add_flag("--autoplay", options.Run.Autoplay, "Lets the bot play the hero");
    // These two locals let the parser accept and list the options; what the caller gets of them is
    // the raw words in Launch.Arguments.
    std::string server;
    bool offline = false;
    parser.add_option("--server", server, "The game server: an https address, or http on this machine");
    parser.add_flag("--offline", offline, "Plays without the game server");
    parser.add_option("--open-url", options.LaunchUrl, "The link that the game was opened through");
    parser.footer(std::string(NoLogFileSwitch) + " keeps the game from writing a log file.");

    // The parser gets a copy without the switch, which it could not read; Launch.Arguments keeps
    // it for the log file.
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
    parser.add_option("--seed", options.Seed, "Of everything random")
        ->capture_default_str()
        ->check(WholeNumberFrom(0, "a seed: give a whole number from 0 up"));
    parser.add_option("--size", size, "Of the window")->capture_default_str()->check([](const std::string& text) {
        return ParseSize(text) ? std::string()
                               : "\"" + text +
                                     "\" is not a window size: give it as 540x960, each side "
                                     "from 16 to 8192";
    });
    parser.add_option("--data-dir", options.DataFolder, "Keeps the run's data there, for a later run to start from");
    parser.add_option("--server", options.ServerUrl, "The game server to start against: http on this machine");
    parser.footer(ScriptCommands::Help());
    ParseOrExit(parser, {arguments + 1, arguments + count});

    // Never empty here: the default is a valid size, and the check has refused any given text that
    // ParseSize cannot read.
    options.WindowSize = *ParseSize(size);
    if (options.OutFolder.empty()) {
        // "tests/scenarios/hud.drive" has the stem "hud", so its screenshots go to build/shots/hud
        // under the source root.
        const std::string name = std::filesystem::path(options.Script).stem();
        options.OutFolder = BuildInfo::SourceRoot() + "/build/shots/" + name;
    }
    return options;
}

std::vector<std::string> ParseContentCheck(int count, char** arguments) {
    std::vector<std::string> folders;
    CLI::App parser("Loads every asset, template and scene, and reports each fault.", "dustward-content-check");
    parser.add_option("--content", folders, "The content folder; a second one lies over the first")
        ->check(ExistingFolder());
    ParseOrExit(parser, {arguments + 1, arguments + count});
    // Given folders replace the default rather than lie over it, so whoever wants a second one
    // over the game's content must name both, the game's first.
    return folders.empty() ? std::vector{GameContentFolder()} : folders;
}

ServerConfigsOptions ParseServerConfigs(int count, char** arguments) {
    ServerConfigsOptions options;
    CLI::App parser("Writes the game server's configuration files from the game's content.", "dustward-server-configs");
    parser.add_option("--content", options.ContentFolders, "The content folder; a second one lies over the first")
        ->check(ExistingFolder());
    parser.add_option("--base", options.BaseFolder, "The server's own documents that the game's values go into")
        ->required()
        ->check(ExistingFolder());
    parser.add_option("--out", options.OutFolder, "The folder that gets Server/Main/Configs")->required();
    ParseOrExit(parser, {arguments + 1, arguments + count});
    if (options.ContentFolders.empty()) {
        options.ContentFolders = {GameContentFolder()};
    }
    return options;
}

std::vector<std::string> TestContentFolders() {
    return {GameContentFolder(), BuildInfo::SourceRoot() + "/tests/content"};
}

std::optional<Vector2Int> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = engine::Text::Split(text, "x");
    if (sides.size() != 2) {
        return std::nullopt;
    }
    // A side that is no number counts as 0 and so fails the range check below, as a negative one
    // does. "16x8192" passes; "15x960" does not.
    const Vector2Int size{engine::Text::ParseInt(sides[0]).value_or(0), engine::Text::ParseInt(sides[1]).value_or(0)};
    if (std::min(size.X, size.Y) < SmallestSide || std::max(size.X, size.Y) > LargestSide) {
        return std::nullopt;
    }
    return size;
}

}
