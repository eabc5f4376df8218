#pragma once

#include "engine/reflect/TypeInfo.h"
#include "meta/quests/achievements/AchievementValueChange.h"

namespace engine {

class Sprite;

}

namespace game {

class Achievement;
class IAchievementData;
class PlayerProfile;

/// What an achievement counts: the change that a reported record brings, and how that change is applied. Types that
/// count the same thing share one group on the bus, and the group's own type answers for all of them.
class IAchievementType : public virtual Object {
public:
    /// Whether the achievement can be offered or shown now; the bus never asks.
    virtual bool IsVisible() const { return true; }
    virtual AchievementValueChange Change() const { return AchievementValueChange::Add; }
    /// Whether the two types count the same thing; by default, whether the other is of exactly this class.
    virtual bool IsEqual(const IAchievementType* other) const;
    /// 0 when the record does not concern this type.
    virtual float GetChange(const IAchievementData& record) const = 0;
};

/// A required amount worked out from the player's profile.
class IAchievementValue : public virtual Object {
public:
    virtual float Get(PlayerProfile& profile) const = 0;
    /// The value from which progress is measured; asked once Value and RequiredAmount are set.
    virtual float GetFromValue(PlayerProfile& profile, const Achievement& achievement) const;
};

/// Sets the starting value of a new achievement from the profile.
class IAchievementInitializer : public virtual Object {
public:
    virtual void Initialize(Achievement& achievement, PlayerProfile& profile) const = 0;
};

/// A type whose open tasks the order board replaces once they no longer fit the player.
class IAchievementCancelable : public virtual Object {
public:
    virtual bool NeedToCancel(const Achievement& achievement) const = 0;
};

/// A type that supplies the icon screens show in place of the configuration's.
class IAchievementCustomIcon : public virtual Object {
public:
    virtual Ref<engine::Sprite> GetIcon() const = 0;
};

}
