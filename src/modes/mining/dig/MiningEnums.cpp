/*
 * Lists the enumerators of the four mining enums for the reflection macro, name by name, so a
 * value added to one of them stays undescribed until its list here names it too.
 */
#include "engine/reflect/Describe.h"
#include "meta/rewards/cosmetic/MiningToolType.h"
#include "modes/mining/dig/MiningCellType.h"
#include "modes/mining/dig/NotAbleToApplyReason.h"
#include "modes/mining/dig/QuickMiningMode.h"
#include "modes/mining/dig/RandomRewardType.h"

namespace game {

DESCRIBE_ENUM(MiningCellType, Empty, Sand, Stone, Indestructible);
DESCRIBE_ENUM(RandomRewardType, None, Common, Room);
DESCRIBE_ENUM(QuickMiningMode, Balance, Resources, Depth);
DESCRIBE_ENUM(NotAbleToApplyReason, None, PlayingActions, NotEnoughTool, CellIsNotExists, CellIsLocked, CellIsNotEmpty,
              CellIsEmpty, CellIsIndestructible, CellHasNoItem);

}
