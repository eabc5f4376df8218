/*
 * Asks the condition each time the object is enabled and at no other moment, so a change while it
 * is shown hides nothing.
 */
#include "meta/menu/QuestConditionUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/quests/IQuestCondition.h"

namespace game {

DESCRIBE(QuestConditionUI, Component) {
    FIELD(Condition).Optional();
}

void QuestConditionUI::WhenEnabled() {
    if (!QuestConditionChecker::IsMetSafe(Condition.Get())) {
        GetSceneObject().SetActive(false);
    }
}

}
