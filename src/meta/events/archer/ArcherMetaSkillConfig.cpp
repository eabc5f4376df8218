/*
 * Describes a trader skill's authored fields and builds its displayed title.
 */
#include "meta/events/archer/ArcherMetaSkillConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE_ENUM(ArcherSkillRarity, Common, Uncommon, Rare, Epic, Legendary, Mythic, Supreme);

DESCRIBE(ArcherMetaSkillConfig, Asset) {
    FIELD(Id);
    FIELD(Title);
    FIELD(Icon).Optional();
    FIELD(Rarity);
    FIELD(Price);
    FIELD(Weight);
    FIELD(WeightPerStage);
    FIELD(BonusValue);
    FIELD(BonusValueFormat);
    FIELD(OnAddAction).Optional();
}

std::string ArcherMetaSkillConfig::LocalizedTitle() const {
    // The bonus is formatted first and the result fills the title's placeholder, so a format such
    // as "+{0}%" adds the sign and the percent without changing the translated text.
    return Localized(Title, engine::Format(BonusValueFormat, BonusValue));
}

}
