#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/runtime/hud/BattleUI.h"

#include <string>

namespace game {

/// Puts a copy of a template first at an anchor of the HUD.
class AddToBattleUIExecutor final : public ExecutorBase {
public:
    Handle<SceneObject> Object;
    BattleUI::Anchors Anchor = BattleUI::Anchors::UpLeft;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Destroys an object of the level. It does not wait for that.
class DestroyChildObjectExecutor final : public ExecutorBase {
public:
    Handle<SceneObject> Object;
    float Delay = 0.0f;  ///< Seconds.

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// Switches an object of the level on or off.
class SetActiveSceneObjectExecutor final : public ExecutorBase {
public:
    Handle<SceneObject> Object;
    bool Active = false;

    Routine Activate(Ref<IExecutorContext> context) override;
};

/// The same by name, for scripts outside the level. The object must carry a ForSearchInactiveSceneObject.
class SetActiveSceneObjectByNameExecutor final : public ExecutorBase {
public:
    std::string ObjectName;
    bool Active = false;

    Routine Activate(Ref<IExecutorContext> context) override;
};

}
