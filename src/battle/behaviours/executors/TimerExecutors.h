#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "core/containers/ContainerKeyCache.h"
#include "core/values/IValueGetter.h"

#include <string>

namespace game {

/// Starts a named timer and shows it on the HUD. It does not wait for it.
class SetTimerExecutor final : public ExecutorBase {
public:
    Ref<IValueGetter> Time;  ///< Seconds.
    std::string Name;
    std::string EndTimeText;  ///< The key of a text to show in place of 0. Optional.

    Routine Activate(Ref<IExecutorContext> context) override;
    void CheckContent() const;
};

/// Hides the HUD's countdown. The timers run on.
class HideTimerCountdownUI final : public ExecutorBase {
public:
    Routine Activate(Ref<IExecutorContext> context) override;
};

/// The seconds left on a named timer, below 0 once it has run out. One that was never set ran out at the start.
class GetRemainTimeFromTimer final : public IValueGetter {
public:
    std::string Name;

    float Get() override;

private:
    ContainerKeyCache<float> _key;
};

}
