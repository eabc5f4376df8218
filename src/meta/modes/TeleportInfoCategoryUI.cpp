/*
 * Shows one category's chance and an icon for each of its rewards, reusing pooled icons when it is
 * filled again.
 */
#include "meta/modes/TeleportInfoCategoryUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(TeleportInfoCategoryUI, Component) {
    FIELD(Category);
    FIELD(IconsContainer);
    FIELD(ChanceText).Optional();
}

void TeleportInfoCategoryUI::Init(const std::vector<Ref<IReward>>& rewards, float percent) {
    if (!_icons.Inited()) {
        _icons.Init(IconsContainer);
    }
    if (ChanceText) {
        ChanceText->SetText(Localized("teleport_info_ui.category.chances", percent));
    }
    for (int index = 0; index < static_cast<int>(rewards.size()); ++index) {
        _icons.Get(index)->Init(rewards[index]);
    }
    // Disables the icons after the last reward, so that a shorter list does not leave icons of a
    // longer one showing.
    _icons.DisableStartsWith(static_cast<int>(rewards.size()));
}

}
