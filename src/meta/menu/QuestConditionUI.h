#pragma once

#include "engine/scene/Component.h"

namespace game {

class IQuestCondition;

/// Keeps its object on screen only while a quest condition holds. Once hidden it stays hidden until something shows
/// it again, and then it asks again.
class QuestConditionUI final : public Component {
public:
    Ref<IQuestCondition> Condition;  ///< Optional: always met.

private:
    void WhenEnabled() override;
};

}
