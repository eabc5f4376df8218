#pragma once

#include "engine/scene/Component.h"

namespace game {

class IVirusLabCondition;
class VirusLabQuestValidation;
class VirusLabTagConfig;

/// Shows a part of the lab only while a condition holds, at the place a scripted action saved for its tag when there
/// is one.
class VirusLabConditionalObject final : public Component {
public:
    Ref<IVirusLabCondition> Condition;
    Ref<VirusLabTagConfig> PositionTag;  ///< Optional.

    VirusLabConditionalObject();

    /// Called once while the world is built; follows the quest book's changes from then on.
    void Init();
    void Refresh();
    void Validate(VirusLabQuestValidation& validation) const;

protected:
    void WhenDestroyed() override;

private:
    bool _subscribed = false;

    void PlaceAtSavedPosition();
};

}
