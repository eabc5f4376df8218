/*
 * Fills one row of the server list and forwards its tap. The owner calls SetExisting or SetNew
 * after creating the row, and either one replaces the tap action. The labels, avatar and badge may
 * be missing from a template, so each is checked before use, which lets the two templates have
 * different layouts.
 */
#include "meta/menu/servers/ServerSelectionRow.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/server_client/ServerRegistry.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ServerSelectionRow) {
    FIELD(Button).Optional();
    FIELD(ServerNameText).Optional();
    FIELD(PlayerNameText).Optional();
    FIELD(PlayerPowerText).Optional();
    FIELD(LevelsText).Optional();
    FIELD(LastDateText).Optional();
    FIELD(Avatar).Optional();
    FIELD(CurrentServerBadge).Optional();
}

namespace {

/// Names and texts from servers and other players are drawn as they are, never as markup.
void Show(const Handle<Text>& label, const std::string& text) {
    if (!label) {
        return;
    }
    label->SetMarkup(false);
    label->SetText(text);
}

}

void ServerSelectionRow::WhenCreated() {
    if (Button) {
        Button->onClick().Add(this, &ServerSelectionRow::OnTap);
    }
}

void ServerSelectionRow::OnTap() {
    if (OnClick) {
        OnClick();
    }
}

void ServerSelectionRow::SetExisting(const std::string& serverName, const LookupAccount* account, int days,
                                     bool isCurrent, std::function<void()> onClick) {
    // An empty function is a valid value and makes the row inert, since OnTap checks it before
    // calling.
    OnClick = std::move(onClick);
    // A missing account is replaced by a default one, so the lines below need no null checks and
    // overwrite whatever the template showed.
    const LookupAccount shown = account ? *account : LookupAccount{};
    Show(ServerNameText, Localized("server_select.server_label", serverName));
    Show(PlayerNameText, shown.Name);
    Show(PlayerPowerText, HeorStatsStringExtensions::ToPowerString(shown.Power));
    Show(LevelsText, engine::Format("{0}", shown.Level));
    Show(LastDateText, Localized("server_select.days_ago", days));
    if (Avatar) {
        Avatar->SetIcon(shown.Avatar);
    }
    if (CurrentServerBadge) {
        CurrentServerBadge->SetActive(isCurrent);
    }
}

// Sets just the server name and the age of the server; player name, power, level and avatar keep
// what the template has, as a new profile has none of them.
void ServerSelectionRow::SetNew(const std::string& serverName, int days, std::function<void()> onClick) {
    OnClick = std::move(onClick);
    Show(ServerNameText, serverName);
    Show(LastDateText, Localized("server_select.created_days_ago", days));
    if (CurrentServerBadge) {
        CurrentServerBadge->SetActive(false);
    }
}

}
