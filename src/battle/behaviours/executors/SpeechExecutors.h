#pragma once

#include "battle/behaviours/executors/IExecutor.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Sprite;
}

namespace game {

class IConditionCreator;

/// The base of the executors that show words, and maybe an arrow, until a condition is met.
class SpeechExecutor : public ExecutorBase {
public:
    Ref<IConditionCreator> HideCondition;  ///< None: it ends at once, and what it has shown stays.
    Ref<IPositionSelector> ArrowPosition;  ///< None: no arrow.

    Routine Activate(Ref<IExecutorContext> context) final;

protected:
    /// Gives the object to destroy afterwards; none when the battle's configuration has no template for it.
    virtual Handle<SceneObject> Show(IExecutorContext& context) const = 0;

private:
    Handle<SceneObject> ShowArrow(IExecutorContext& context) const;
};

/// Shows a bubble in the world.
class ShowSpeechBubbleExecutor final : public SpeechExecutor {
public:
    std::vector<std::string> Texts;  ///< Keys, of which one is drawn.
    Ref<IPositionSelector> Position;

    void CheckContent() const;

private:
    Handle<SceneObject> Show(IExecutorContext& context) const override;
};

/// Shows a character's words at the bottom of the HUD.
class ShowSpeechExecutor final : public SpeechExecutor {
public:
    std::string Name;  ///< A text key, as is the next.
    std::string Text;
    Ref<Sprite> Icon;  ///< Optional.

    void CheckContent() const;

private:
    Handle<SceneObject> Show(IExecutorContext& context) const override;
};

}
