#include "server/SeasonPassFile.h"

#include "server/GameFile.h"
#include "server/ServerRequest.h"

#include <iostream>

namespace server {

namespace {

constexpr const char* FolderInRepository = "content/configs/BattlePass";
constexpr const char* PassType = "BattlePassConfig";

}

std::set<std::string> SeasonPassFile::ProductIds(const std::filesystem::path& folder) {
    std::set<std::string> products;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::optional<std::string> content = GameFile::ReadText(entry.path());
        try {
            // The game's configurations carry designers' comments.
            const bool ignoreComments = true;
            const Json file = Json::parse(content.value_or(""), nullptr, true, ignoreComments);
            if (file.is_object() && file.value("$type", "") == PassType) {
                products.insert(entry.path().stem().string());
            }
        } catch (const std::exception& failure) {
            std::cerr << "dustward-server: " << entry.path().string() << " is not a configuration: " << failure.what()
                      << "\n";
        }
    }
    return products;
}

std::filesystem::path SeasonPassFile::Locate() {
    return GameFile::Locate({}, FolderInRepository);
}

}
