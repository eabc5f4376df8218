#pragma once

#include "meta/menu/VisualConfig.h"

#include <string>
#include <vector>

/// The kinds of conditions under which the main menu shows a popup by itself. Those that remember record the show
/// themselves, so that each popup comes back only when its condition allows it again.
namespace game::PopupShowConditions {

using ICanShow = VisualConfig::PopupShowConfig::ICanShow;

/// Once in so many days of the game clock. The day of the last show is kept on the device, not in the profile.
class ShowByDays final : public ICanShow {
public:
    std::string Key = NewGuid();  ///< Names the device preference, after "ShowByDays_".
    int Days = 1;

    /// The key of its device preference.
    std::string UniqueKey() const;
    bool UpdateShowStatus() override;
    /// Takes a new key, as a copied rule must.
    void FixKey();

private:
    static std::string NewGuid();
};

/// When every condition holds, asked in order up to the first that does not; an empty list always holds.
class List final : public ICanShow {
public:
    std::vector<Ref<ICanShow>> Conditions;

    bool UpdateShowStatus() override;
};

/// When any condition holds, asked in order up to the first that does; an empty list never holds.
class Any final : public ICanShow {
public:
    std::vector<Ref<ICanShow>> Conditions;

    bool UpdateShowStatus() override;
};

/// Right after one of the levels was completed, unless the player was asked already or ever lost a level.
class RateUs final : public ICanShow {
public:
    std::vector<int> Levels;

    bool UpdateShowStatus() override;
};

}
