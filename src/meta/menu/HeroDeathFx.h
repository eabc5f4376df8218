#pragma once

#include "battle/behaviours/executors/IModifySceneObject.h"
#include "engine/scene/Component.h"

namespace game {

class Hero;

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

private:
    void WhenStarted() override;
    void EachFrame() override;
};

}
