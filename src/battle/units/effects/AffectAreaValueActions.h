#pragma once

#include "battle/units/effects/AffectArea.h"
#include "core/math/Comparator.h"

// Area actions that keep values in their area, and choose other actions by them.

namespace game::AffectAreaActions {

/// Does nothing.
class Empty final : public IAffectAreaAction {
public:
    void Apply(AffectArea& area) override {}
};

/// Applies its actions in order. In content, a bare list stands for it.
class List final : public IAffectAreaAction {
public:
    std::vector<Ref<IAffectAreaAction>> Actions;

    void Apply(AffectArea& area) override;
};

/// Stores a number.
class SetValue final : public IAffectAreaAction {
public:
    std::string Name;
    Ref<IValueGetter> Value;

    void Apply(AffectArea& area) override;

private:
    ContainerKeyCache<float> _key;
};

/// Lowers a stored number, which starts at 0.
class SubstractValue final : public IAffectAreaAction {
public:
    std::string Name;
    Ref<IValueGetter> Value;

    void Apply(AffectArea& area) override;

private:
    ContainerKeyCache<float> _key;
};

/// Applies Action when a stored number passes a test.
class ByCompareValue final : public IAffectAreaAction {
public:
    std::string Name;
    ComparatorFloat Value;
    Ref<IAffectAreaAction> Action;

    void Apply(AffectArea& area) override;

private:
    ContainerKeyCache<float> _key;
};

/// Stores a text, unless one is there.
class SetKeyValue final : public IAffectAreaAction {
public:
    std::string Key;
    std::string Value;

    void Apply(AffectArea& area) override;
};

/// Applies Action when a stored text is this one.
class HasKeyValue final : public IAffectAreaAction {
public:
    std::string Name;
    std::string Value;
    Ref<IAffectAreaAction> Action;

    void Apply(AffectArea& area) override;

private:
    ContainerKeyCache<std::string> _key;
};

/// Removes a stored value by its full key, which begins with its type: "floatCharges", "stringPhase".
class RemoKeyValue final : public IAffectAreaAction {
public:
    std::string Key;

    void Apply(AffectArea& area) override;
};

}
