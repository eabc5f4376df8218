/*
 * Lists the CategoryType enumerators for reflection; the numbering skips 3.
 */
#include "meta/shop/CategoryType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(CategoryType, None, Gems, Gold, Daily, BattlePass);

}
