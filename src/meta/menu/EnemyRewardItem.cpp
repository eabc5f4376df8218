/*
 * Registers the row's image and its three labels for reflection, without adding any behaviour.
 */
#include "meta/menu/EnemyRewardItem.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(EnemyRewardItem, Component) {
    FIELD(Icon);
    FIELD(EnemyCaption);
    FIELD(EnemyAmount);
    FIELD(GoldAmount);
}

}
