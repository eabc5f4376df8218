#include "server/SeasonPassFile.h"

#include "server/GameFile.h"
#include "server/ServerRequest.h"

namespace server {

namespace {

constexpr const char* FolderInRepository = "content/configs/BattlePass";
constexpr const char* PassType = "BattlePassConfig";

/// Whether the configuration is of the pass's kind; one whose kind is not a text is of none.
bool IsPass(const Json& file) {
    return file.is_object() && file.value("$type", Json()) == PassType;
}

}

std::set<std::string> SeasonPassFile::ProductIds(const std::filesystem::path& folder) {
    std::set<std::string> products;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::optional<Json> file = GameFile::ReadJson(entry.path(), "a configuration");
        if (file && IsPass(*file)) {
            products.insert(entry.path().stem().string());
        }
    }
    return products;
}

std::filesystem::path SeasonPassFile::Locate() {
    return GameFile::Locate({}, FolderInRepository);
}

}
