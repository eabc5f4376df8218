#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class MetaResourceConfig;

/// A meta resource shown among the items of the inventory, with the amount the player holds.
class ResourceEquipmentItem final : public virtual Object {
public:
    Ref<MetaResourceConfig> Resource;
    int Count = 0;
};

}
