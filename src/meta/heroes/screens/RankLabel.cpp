/*
 * Switches the whole label on or off on each call, so one label can serve ranked and unranked
 * items in turn; plate and number are set only when shown.
 */
#include "meta/heroes/screens/RankLabel.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/heroes/screens/RaritySwitcher.h"

namespace game {

DESCRIBE(RankLabel, Component) {
    FIELD(RankBackground).Optional();
    FIELD(RankAmount);
}

void RankLabel::SetTo(game::Rarity rarity, int rank) {
    if (rank < 1) {
        SetActive(false);
        return;
    }
    SetActive(true);
    if (RankBackground) {
        RankBackground->SetTo(rarity);
    }
    RankAmount->SetText(Format("+{0}", rank));
}

}
