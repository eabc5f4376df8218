/*
 * Decides whether the two money box popups may show. Both checks need a current profile and an
 * activated box, then compare the box's level with the one stored under their own key, so neither
 * popup uses up the other's turn.
 */
#include "meta/moneybox/MoneyboxPopupConditions.h"

#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/moneybox/MoneyBoxConfig.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PopupShowConditions::Moneybox, VisualConfig::PopupShowConfig::ICanShow) {}

DESCRIBE(PopupShowConditions::MoneyboxFull, VisualConfig::PopupShowConfig::ICanShow) {}

}

namespace game::PopupShowConditions {

namespace {

/// Whether the box's level differs from the one stored under the key; a new level is stored.
bool ShowOncePerLevel(const MoneyboxComponent& box, const char* key) {
    // The default -1 differs from level 0, so a first box counts as new. Any difference counts:
    // with 2 stored, level 0 shows again.
    if (Preferences::GetInt(key, -1) == box.Level()) {
        return false;
    }
    Preferences::SetInt(key, box.Level());
    return true;
}

}

bool Moneybox::UpdateShowStatus() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Moneybox().Activated()) {
        return false;
    }
    return ShowOncePerLevel(profile->Moneybox(), "Moneybox");
}

bool MoneyboxFull::UpdateShowStatus() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Moneybox().Activated()) {
        return false;
    }
    const MoneyboxComponent& box = profile->Moneybox();
    const MoneyBoxConfig::Level* level = box.GetMoneyBoxLevel();
    // Fullness is tested first because ShowOncePerLevel stores the level, and asking too early
    // would use up its turn.
    if (!level || box.Collected() < level->Gems) {
        return false;
    }
    return ShowOncePerLevel(box, "MoneyboxFull");
}

}
