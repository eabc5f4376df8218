#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A part of the battle's rules that is ticked in every physics half.
class IBattleModule : public virtual Object {
public:
    virtual void Update(float time) = 0;
};

/// Makes one module for each battle.
class IBattleModuleCreator : public virtual Object {
public:
    virtual Ref<IBattleModule> Create() = 0;
};

}
