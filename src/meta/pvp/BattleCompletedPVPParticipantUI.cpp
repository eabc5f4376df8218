/*
 * Fills one side's row, then moves its score each frame from the old value by the change. Init
 * starts the count and EachFrame stops it once the full share is reached.
 */
#include "meta/pvp/BattleCompletedPVPParticipantUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/avatars/PlayerIconUI.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(BattleCompletedPVPParticipantUI, Component) {
    FIELD(Icon);
    FIELD(Name);
    FIELD(Score);
    FIELD(Change);
    FIELD(CountTime).Optional();
}

void BattleCompletedPVPParticipantUI::Init(const std::string& name, int avatar, int score, int change) {
    Name->SetMarkup(false);
    Name->SetText(name);
    Icon->SetIcon(avatar);
    Change->SetText(change >= 1 ? Format("+{0}", change) : Format("{0}", change));
    _from = score;
    _change = change;
    _elapsed = 0.0f;
    _counting = true;
    ShowScore(score);
}

/// The result screen pauses the battle, so the count runs in unscaled time.
void BattleCompletedPVPParticipantUI::EachFrame() {
    if (!_counting) {
        return;
    }
    _elapsed += engine::Time::UnscaledDelta();
    const float share = CountTime > 0.0f ? std::min(_elapsed / CountTime, 1.0f) : 1.0f;
    // From 1200 with a change of -30, half of CountTime shows 1185 and the end 1170. A CountTime
    // of zero or less jumps to the end on the first frame.
    ShowScore(_from + static_cast<int>(std::round(static_cast<float>(_change) * share)));
    _counting = share < 1.0f;
}

void BattleCompletedPVPParticipantUI::ShowScore(int score) {
    // The shown score stops at zero; _from and _change keep their real values.
    Score->SetText(std::to_string(std::max(0, score)));
}

}
