#pragma once

#include "meta/quests/achievements/IAchievementData.h"

namespace game {

/// The record as the class that a type counts, a derived class included; none for any other record.
template <class TRecord>
const TRecord* RecordAs(const IAchievementData& record) {
    return dynamic_cast<const TRecord*>(&record);
}

/// 1 for a record of the class, else 0.
template <class TRecord>
float OneFor(const IAchievementData& record) {
    return RecordAs<TRecord>(record) ? 1.0f : 0.0f;
}

/// Whether an empty filter, or one that holds the value, lets the value pass.
template <class TList, class TValue>
bool Passes(const TList& filter, const TValue& value) {
    if (filter.empty()) {
        return true;
    }
    for (const auto& entry : filter) {
        if (entry == value) {
            return true;
        }
    }
    return false;
}

/// Lists equal in an IsEqual rule: as many entries, and every entry of the other's list held by this one's.
template <class TList>
bool ListsEqual(const TList& own, const TList& other) {
    if (own.size() != other.size()) {
        return false;
    }
    for (const auto& entry : other) {
        bool found = false;
        for (const auto& mine : own) {
            found = found || mine == entry;
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

/// The other type as this type's class, for the IsEqual rules that compare fields.
template <class TType>
const TType* SameClass(const Object* other) {
    return dynamic_cast<const TType*>(other);
}

}
