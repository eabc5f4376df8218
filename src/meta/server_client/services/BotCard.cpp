/*
 * Draws a bot's public card from the numbers packed into its id. The seed starts one random
 * source, which then feeds the looks, the statistics and the likes in turn, while power and level
 * choose the values. Because they share that source, each draw depends on the ones before it.
 */
#include "meta/server_client/services/BotCard.h"

#include "core/random/SystemRandom.h"
#include "meta/server_client/services/BotId.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <cmath>

namespace game {

namespace {

/// Truncates toward zero; a negative, infinite or undefined count of likes is none.
int LikesToInt(float likes) {
    // The bound is 2^31, the first float past the int range; casting NaN or a value that large
    // would be undefined behaviour.
    if (std::isnan(likes) || likes < 0 || likes >= 2147483648.0f) {
        return 0;
    }
    return static_cast<int>(likes);
}

}

void BotCard::Fill(PublicPlayerInfo& card, const Looks& looks, const PvpConfig::BotsConfig& bots) {
    const BotId id = BotId::Parse(card.PlayfabId);
    SystemRandom random(id.Seed);
    // An empty name list skips a draw, which shifts all later ones.
    if (!looks.Names.empty()) {
        card.Name = looks.Names[static_cast<size_t>(random.NextInt(static_cast<int>(looks.Names.size())))];
    }
    const int frame = random.NextInt(0, 3);
    const int icon = random.NextInt(0, looks.AvatarCount);
    // Packs both numbers into one: frame 2 with icon 15 gives 2015.
    card.Avatar = frame * 1000 + icon;
    card.Settings = 1;
    card.Statistics.Zombie = Convert(bots.Statistics.Zombie, id.Level, random);
    card.Statistics.TaskCompleted = Convert(bots.Statistics.TaskCompleted, id.Level, random);
    card.Statistics.EvilLand = Convert(bots.Statistics.EvilLand, id.Level, random);
    card.Statistics.MiningLevel = Convert(bots.Statistics.MiningLevel, id.Level, random);
    card.Statistics.Power = id.Power;
    card.Statistics.Level = id.Level;
    card.Likes = Likes(bots, id.Power, random);
    card.SyncTimestamp = -1;
}

int BotCard::Likes(const PvpConfig::BotsConfig& bots, int power, IRandom& random) {
    const int index = bots.BracketIndex(power);
    if (index < 0) {
        return 0;
    }
    const PvpConfig::PowerToStats& item = bots.Stats[static_cast<size_t>(index)];
    const PvpConfig::PowerToStats previous = bots.PreviousBracket(index);
    // Drawn before the span is looked at, so both paths below use up exactly one draw.
    const float r = random.NextFloat();
    const int span = item.Power - previous.Power;
    const float spread = item.LikesRandom * r + 1.0f;
    // Brackets at the same power leave nothing to interpolate, and the division by the span would
    // fail.
    if (span < 1) {
        return LikesToInt(spread * static_cast<float>(item.Likes));
    }
    // With brackets of 100 likes at power 1000 and 300 at 2000, power 1500 and spread 1.1 give 1.1
    // * 200 * 500 / 1000 + 100 = 210.
    float likes = spread * static_cast<float>(item.Likes - previous.Likes);
    likes = likes * static_cast<float>(power - previous.Power);
    likes = likes / static_cast<float>(span);
    likes = likes + static_cast<float>(previous.Likes);
    return LikesToInt(likes);
}

int BotCard::Convert(const Ref<PvpConfig::BotsConfig::IConvertion>& convertion, int level, IRandom& random) {
    if (!convertion) {
        return 0;
    }
    return convertion->Get(level, random);
}

}
