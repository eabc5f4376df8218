#pragma once

#include "core/pools/PooledMemory.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class DropItemConfig;

/// A rule that decides which items something leaves behind.
class IUnitDrop : public virtual Object {
public:
    /// One entry for each drop to throw.
    virtual std::vector<Ref<DropItemConfig>> GetDrop() = 0;
};

/// The items of several rules, joined in order.
class ListOfDrops final : public IUnitDrop, public PooledMemory<ListOfDrops> {
public:
    std::vector<Ref<IUnitDrop>> Drops;

    bool IsNotEmpty() const { return !Drops.empty(); }
    void AddRange(const std::vector<Ref<IUnitDrop>>& drops) { Drops.insert(Drops.end(), drops.begin(), drops.end()); }
    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

}
