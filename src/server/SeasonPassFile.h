#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace server {

/// The products of the game's season passes, read from its own configurations: each configuration of the kind
/// "BattlePassConfig" in content/configs/BattlePass is a pass, and its file's name is the product id that a purchase
/// of it reports. The clan chat tells the clan of such a purchase.
class SeasonPassFile {
public:
    /// The product ids; none when the folder is missing, and a line on the error stream for a file that is broken.
    static std::set<std::string> ProductIds(const std::filesystem::path& folder);
    /// Where the game keeps the passes: content/configs/BattlePass under the working folder or above the program.
    static std::filesystem::path Locate();
};

}
