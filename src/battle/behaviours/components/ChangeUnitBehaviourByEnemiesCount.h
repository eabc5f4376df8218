#pragma once

#include "engine/reflect/Asset.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class IUnitComponentCreator;
class IUpdatable;
class IValueGetter;
class Unit;

/// Gives the last few enemies of a wave another behaviour, so that the player need not hunt for them.
class ChangeUnitBehaviourByEnemiesCount final : public Asset {
public:
    /// The rule as one component holds it.
    class Instance final : public virtual Object {
    public:
        Ref<IUnitComponentCreator> Behaviour;
        int EnemiesCount = 0;

        bool NeedReplace() const;
        /// When the time has come, puts the new behaviour in place of the current one and gives true.
        bool Replace(Unit& unit, IUpdatable& current);
    };

    Ref<IValueGetter> EnemiesCount;  ///< It switches when no more than these remain. None: 0.
    Ref<IUnitComponentCreator> Behaviour;

    Ref<Instance> Create() const;
};

}
