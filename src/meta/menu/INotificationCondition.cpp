/*
 * Describes the conditions to reflection and joins a list of them with a logical or.
 */
#include "meta/menu/INotificationCondition.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(NotificationConditions::INotificationCondition) {}

DESCRIBE(NotificationConditions::ListNotification, NotificationConditions::INotificationCondition) {
    FIELD(Conditions);
}

}

namespace game::NotificationConditions {

bool ListNotification::IsMet() {
    for (const Ref<INotificationCondition>& condition : Conditions) {
        // Null entries are skipped, and the first condition met ends the search without asking the
        // rest.
        if (condition && condition->IsMet()) {
            return true;
        }
    }
    return false;
}

}
