/*
 * Supplies two defaults: types match by exact dynamic class, and progress is measured from 0.
 */
#include "meta/quests/achievements/IAchievementType.h"

#include <typeinfo>

namespace game {

bool IAchievementType::IsEqual(const IAchievementType* other) const {
    return other != nullptr && typeid(*other) == typeid(*this);
}

float IAchievementValue::GetFromValue(PlayerProfile&, const Achievement&) const {
    return 0.0f;
}

}
