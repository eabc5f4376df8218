#include "modes/mining/dig/screen/MiningLeaderboardButtonUI.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/leagues/screens/LeaderboardUI.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MiningLeaderboardButtonUI, Component) {
    FIELD(LeadeboardsUI).Optional();
    METHOD(Show);
}

void MiningLeaderboardButtonUI::Show() {
    // The mine keeps no depth leaderboard: the button only marks its place, and a tap says so in the log.
    engine::Log::Error("[MiningLeaderboardButtonUI] The mine has no leaderboard to show");
}

std::string MiningLeaderboardButtonUI::LeaderboardValueToSting(std::int64_t value) {
    return Localized("mining_ui.level_meters", value);
}

}
