#pragma once

#include "app/start_up/ApplicaptionLoader.h"
#include "engine/application/Application.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace game {

/// The scene in which the game begins.
inline constexpr const char* StartSceneName = "Loading";

struct GameOptions {
    engine::LaunchSettings Launch;
    std::string ContentFolder;
    ApplicaptionLoader::Options Run;
    /// The link that opened the game, as a desktop's link handler passes it; empty for none.
    std::string LaunchUrl;
};

struct DriveOptions {
    std::string Script;
    std::string OutFolder;
    std::uint64_t Seed = 1;
    engine::Vector2Int WindowSize = {540, 960};
    /// Where the run keeps its data; empty for a fresh folder that goes with the run.
    std::string DataFolder;
    /// The game server that the game starts against; empty for none.
    std::string ServerUrl;
};

struct ServerConfigsOptions {
    std::vector<std::string> ContentFolders;
    /// The server's own documents that the game's values are written into.
    std::string BaseFolder;
    /// The folder that gets Server/Main/Configs.
    std::string OutFolder;
};

/// The options of the programs. After --help, --version or a mistake these print and end the process.
namespace CommandLine {

GameOptions ParseGame(int count, char** arguments);
DriveOptions ParseDrive(int count, char** arguments);
/// Gives the content folders.
std::vector<std::string> ParseContentCheck(int count, char** arguments);
ServerConfigsOptions ParseServerConfigs(int count, char** arguments);

/// The game's content with that of the tests over it.
std::vector<std::string> TestContentFolders();

/// "540x960". Empty for anything else, and for a size that cannot be drawn.
std::optional<engine::Vector2Int> ParseSize(std::string_view text);

}

}
