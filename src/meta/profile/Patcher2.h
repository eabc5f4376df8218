#pragma once

#include "meta/profile/ISavePatcher.h"

namespace game {

/// To save version 2: the mining field's cells pack their members into the arrays "A" and "B".
class Patcher2 final : public ISavePatcher {
public:
    void Patch(engine::Json& record) const override;

private:
    static void RenameMiningFields(engine::Json& record);
    static void PackCell(engine::Json& cell);
};

}
