#pragma once

#include "meta/pvp/PvpConfig.h"

#include <string>
#include <vector>

namespace game {

class IRandom;
class PublicPlayerInfo;

/// Makes the public card of a bot from its id alone, so that every device shows the same bot alike.
class BotCard final {
public:
    /// What the card draws its looks from.
    struct Looks {
        std::vector<std::string> Names;
        int AvatarCount = 0;
    };

    /// Fills the card whose PlayfabId is set. Draws in a fixed order from a source seeded by the id.
    static void Fill(PublicPlayerInfo& card, const Looks& looks, const PvpConfig::BotsConfig& bots);
    /// Likes of a bot of that power, interpolated between the brackets around it.
    static int Likes(const PvpConfig::BotsConfig& bots, int power, IRandom& random);

private:
    static int Convert(const Ref<PvpConfig::BotsConfig::IConvertion>& convertion, int level, IRandom& random);
};

}
