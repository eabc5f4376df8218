#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>

namespace game {

class Button;
class FrontierLevelItemUI;

/// The level browser: one card, from the next level to play up to the last; won levels are behind the player.
class FrontierLevelsUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<FrontierLevelItemUI> LevelItem;
    Handle<game::Button> PrevButton;
    Handle<game::Button> NextButton;
    std::int32_t Level = 1;

    /// The next level to play, kept inside the ladder.
    std::int32_t MinLevel() const;
    void Prev();
    void Next();
    void Refresh();
    void Close() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    std::int32_t LevelCount() const;
};

}
