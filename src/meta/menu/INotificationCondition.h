#pragma once

#include "engine/object/Object.h"

namespace game::NotificationConditions {

/// Whether a badge should tell the player that something waits behind its button. Features add kinds of their own.
class INotificationCondition : public virtual Object {
public:
    virtual bool IsMet() = 0;
};

/// Met when any of its conditions is, in order; an empty list never is.
class ListNotification final : public INotificationCondition {
public:
    std::vector<Ref<INotificationCondition>> Conditions;

    bool IsMet() override;
};

}
