/*
 * Describes the speech settings for reflection and has the text tables require every key in the
 * four lists. An empty list passes the check; its bag is then empty and that kind of event shows
 * no bubble.
 */
#include "modes/tower_defence/ui/TurrholdBaseTooltipConfig.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(TurrholdBaseTooltipConfig) {
    FIELD(DamageCooldown);
    FIELD(IdleCooldown);
    FIELD(BattleCooldown);
    FIELD(BubbleShowDuration);
    FIELD(DeathBubbleDuration);
    FIELD(TextColor);
    FIELD(DeathTextColor);
    FIELD(DamageTexts);
    FIELD(IdleTexts);
    FIELD(BattleTexts);
    FIELD(DeathTexts);
}

void TurrholdBaseTooltipConfig::CheckContent() const {
    for (const std::vector<std::string>* texts : {&DamageTexts, &IdleTexts, &BattleTexts, &DeathTexts}) {
        for (const std::string& key : *texts) {
            TextTables::RequireKey(key);
        }
    }
}

}
