#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class IExecutor;
class IOnTriggerEnter2D;
class IOnTriggerExit2D;

/// Runs scripts when the trigger relays on its object report an entry or an exit. The runs belong to the unit that
/// crossed, or else to the hero. Both executors are optional; a negative run count means no limit.
class OnTriggerEnterExitRunExecutor final : public Component {
public:
    Ref<IExecutor> EnterExecutor;
    int EnterRunCount = 1;
    Ref<IExecutor> ExitExecutor;
    int ExitRunCount = 1;
    int EnterCount = 0;
    int ExitCount = 0;
    Handle<IOnTriggerEnter2D> EnterTrigger;
    Handle<IOnTriggerExit2D> ExitTrigger;

private:
    void WhenCreated() override;

    void HandleEnter(Collider& other);
    void HandleExit(Collider& other);
    void RunFor(Collider& other, IExecutor& executor);
};

}
