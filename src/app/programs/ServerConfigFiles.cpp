#include "ServerConfigFiles.h"

#include "engine/assets/Assets.h"
#include "meta/clans/war/ClanWarConfig.h"
#include "meta/events/cascade_season/CascadeSeasonConfig.h"
#include "meta/pvp/PvpConfig.h"

#include <stdexcept>

namespace game {

namespace {

constexpr const char* ClanWarAsset = "ClanWar/ClanWarConfig";
constexpr const char* CascadeSeasonAsset = "Events/CascadeSeason";

}

const std::vector<std::string>& ServerConfigFiles::BaseDocuments() {
    static const std::vector<std::string> documents = {"Config.json", "PvpPowerConfig.json"};
    return documents;
}

ServerConfigFiles::ServerConfigFiles(std::filesystem::path baseFolder, std::filesystem::path outFolder)
    : _baseFolder(std::move(baseFolder)), _outFolder(std::move(outFolder)) {}

void ServerConfigFiles::Write() const {
    std::filesystem::create_directories(_outFolder / ConfigsFolder);
    CopyBaseDocuments();
    PointWritersAtOutput();
    WriteFromContent();
}

/// Fresh copies on every run, so that a change of the server's document reaches the build's file.
void ServerConfigFiles::CopyBaseDocuments() const {
    for (const std::string& name : BaseDocuments()) {
        const std::filesystem::path target = _outFolder / ConfigsFolder / name;
        std::filesystem::copy_file(_baseFolder / name, target, std::filesystem::copy_options::overwrite_existing);
    }
}

/// The writers find the server's folder beside the game's data folder ("<data>/../Server/Main/Configs"); the
/// output's own Server folder stands in for the data folder, as it lies beside itself.
void ServerConfigFiles::PointWritersAtOutput() const {
    const std::string dataFolder = (_outFolder / "Server").string();
    ClanWarConfig::DataFolder = dataFolder;
    CascadeSeasonConfig::DataFolder = dataFolder;
    PvpConfig::DataFolder = dataFolder;
}

void ServerConfigFiles::WriteFromContent() {
    Assets::Require<ClanWarConfig>(ClanWarAsset)->WriteServerConfig();
    Assets::Require<CascadeSeasonConfig>(CascadeSeasonAsset)->WriteServerConfig();
    Assets::Require<PvpConfig>(PvpConfig::AssetName)->WriteServerConfig();
}

}
