#pragma once

#include "meta/menu/RefreshableUI.h"

#include <cstdint>

namespace game {

class HallOfFameUI;

/// The hall of fame's button on the main screen, from the configured campaign level on, with its badge while a gift
/// waits; it opens the hall once the server named the winners.
class HallOfFameButton final : public RefreshableUI {
public:
    enum class TabType : std::int32_t { None = -1, Clans = 0, Players = 1 };

    Handle<game::HallOfFameUI> HallOfFameUI;  ///< The popup's template.
    Handle<SceneObject> Notification;
    TabType Tab = TabType::None;
    bool DestroyIfNoNotifications = false;
    std::int32_t MaxSiblingsToShow = 0;

    void Refresh() override;
    void Show();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    static Routine RemoveIfCrowded(Handle<HallOfFameButton> button);
};

}
