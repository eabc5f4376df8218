#pragma once

#include "engine/object/Handle.h"

namespace game {

class HeroRigitbody;

/// Whatever has a hero's body.
class IHeroRigitbodyHolder : public virtual Object {
public:
    /// May be none.
    virtual Handle<HeroRigitbody> Rigitbody() const = 0;
};

}
