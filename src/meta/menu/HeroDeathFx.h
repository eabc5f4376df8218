#pragma once

#include "battle/behaviours/executors/IModifySceneObject.h"
#include "engine/scene/Component.h"

namespace game {

class Hero;
class UnitView;

/// The fallen hero's ghost: a copy of the hero's look, which goes again once the hero is revived.
class HeroDeathFx final : public Component {
public:
    /// Gives the effect the hero whose death made it.
    class SetHero final : public IModifySceneObject {
    public:
        void Modify(IExecutorContext& context, SceneObject& object) override;
    };

    Handle<engine::Transform> ViewParent;
    Handle<game::Hero> Hero;

    /// The look of a hero outside a battle, or none: a mode with a hero of its own (the maze) registers one in its
    /// .cpp. The effect asks the sources in the order they registered when it has neither its hero nor the battle's.
    using LookSource = Handle<UnitView> (*)();
    static bool AddLookSource(LookSource source);

private:
    void WhenStarted() override;
    void EachFrame() override;
};

}
