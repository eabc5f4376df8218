#pragma once

#include "core/math/Comparator.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/quests/IQuestCondition.h"

namespace game {
class IEventActiveDelegate;
class IEventAvailableDelegate;
}

// The unlock conditions of a feature gate, the sources of its caption and its icon. Each is authored inside a
// FeatureConfig and reads the current player's profile at every call; without a current profile none is available.

namespace game {

/// The main campaign's level is above Level.
class FeatureConfig::ByLevel final : public FeatureConfig::ICondition {
public:
    int32_t Level = 0;

    bool IsAvailable() const override;
};

/// The main campaign's level is exactly Level.
class FeatureConfig::OnLevel final : public FeatureConfig::ICondition {
public:
    int32_t Level = 0;

    bool IsAvailable() const override;
};

/// A quest condition is met.
class FeatureConfig::QuestCondition final : public FeatureConfig::ICondition {
public:
    Ref<IQuestCondition> Condition;  ///< None: met.

    bool IsAvailable() const override;
};

/// Every listed condition is available; an empty list is.
class FeatureConfig::All final : public FeatureConfig::ICondition {
public:
    std::vector<Ref<ICondition>> Conditions;

    bool IsAvailable() const override;
};

/// At least one listed condition is available; an empty list is not.
class FeatureConfig::Any final : public FeatureConfig::ICondition {
public:
    std::vector<Ref<ICondition>> Conditions;

    bool IsAvailable() const override;
};

class FeatureConfig::Not final : public FeatureConfig::ICondition {
public:
    Ref<ICondition> Condition;

    bool IsAvailable() const override;
};

/// A timed event can be taken part in.
class FeatureConfig::EventAvailable final : public FeatureConfig::ICondition {
public:
    Ref<IEventAvailableDelegate> Event;  ///< None: never.
    bool IsAvailable() const override;
};

/// A timed event runs.
class FeatureConfig::EventActive final : public FeatureConfig::ICondition {
public:
    Ref<IEventActiveDelegate> Event;  ///< None: never.
    bool IsAvailable() const override;
};

/// The tutorial of that name is completed.
class FeatureConfig::ByTutorial final : public FeatureConfig::ICondition {
public:
    Ref<TutorialQuestConfig> Tutorial;

    bool IsAvailable() const override;
};

/// The player has registered no e-mail address.
class FeatureConfig::NoEmail final : public FeatureConfig::ICondition {
public:
    bool IsAvailable() const override;
};

/// More than Days days have passed since the profile was created.
class FeatureConfig::DaysFromCreation final : public FeatureConfig::ICondition {
public:
    int32_t Days = 0;

    bool IsAvailable() const override;
};

/// One of the alternative modes has an unlocked feature.
class FeatureConfig::AlternativeModesUnlocked final : public FeatureConfig::ICondition {
public:
    bool IsAvailable() const override;
};

/// The player owns a pet.
class FeatureConfig::HasPet final : public FeatureConfig::ICondition {
public:
    bool IsAvailable() const override;
};

/// The number of the player's heroes passes the comparison.
class FeatureConfig::HeroesCount final : public FeatureConfig::ICondition {
public:
    ComparatorInt Count;

    bool IsAvailable() const override;
};

/// The event bound to Feature is unlocked by the event activator.
class FeatureConfig::GrandKickoffUnlocked final : public FeatureConfig::ICondition {
public:
    Ref<FeatureConfig> Feature;

    bool IsAvailable() const override;
};

/// Never available: for what must not open in a release.
class FeatureConfig::NonProductionBuild final : public FeatureConfig::ICondition {
public:
    bool IsAvailable() const override { return false; }
};

/// The title of the cascade event's active variant.
class FeatureConfig::ActiveCascadeCaption final : public FeatureConfig::IGetCaption {
public:
    std::string GetCaption() const override;
};

class FeatureConfig::SelectIcon final : public FeatureConfig::IGetIcon {
public:
    Ref<Sprite> Icon;

    Ref<Sprite> GetIcon() const override { return Icon; }
};

/// The icon of the cascade event's active variant.
class FeatureConfig::ActiveCascadeIcon final : public FeatureConfig::IGetIcon {
public:
    Ref<Sprite> GetIcon() const override;
};

}
