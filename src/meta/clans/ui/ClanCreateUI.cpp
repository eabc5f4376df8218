/*
 * Collects a clan's data in a form and sends it either as a new clan or as an edit of an existing
 * one, depending on whether the record has an id. The buttons change the popup's own ClanInfo and
 * call Refresh, which corrects and redraws it, while name and description stay in their inputs
 * until OnCreate validates and copies them. Create and SaveEdit then send the whole record, and
 * the popup closes only when the server accepts it.
 */
#include "meta/clans/ui/ClanCreateUI.h"

#include "core/components/OnDestroyEvent.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextInput.h"
#include "meta/analytics/Analytics.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanEditIconUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/ProfanityFilterConfig.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanCreateUI, BehaviourWithPlayerProfile) {
    FIELD(ClanUI);
    FIELD(ClanEditIconUI);
    FIELD(NameInput);
    FIELD(DescriptionInput);
    FIELD(Header);
    FIELD(Type);
    FIELD(Level);
    FIELD(Price);
    FIELD(LevelStep);
    FIELD(ClanIcon);
    FIELD(ButtonCreate);
    FIELD(ButtonEdit);
    FIELD(ButtonEditName);
    METHOD(OnEditClanIcon);
    METHOD(OnEditClanName);
    METHOD(OnEditClanDescription);
    METHOD(OnNextClanType);
    METHOD(OnPrevLevel);
    METHOD(OnNextLevel);
    METHOD(OnCreate);
}

void ClanCreateUI::Init(const game::ClanInfo& info) {
    ProfanityFilterConfig::LoadAsync();
    // The record is copied, so the caller's own is not changed. This must come before IsCreation,
    // which reads the copy's Id.
    ClanInfo = info;
    const bool creation = IsCreation();
    Header->SetText(Localized(creation ? "clan_create.header" : "clan_create.header_edit"));
    ButtonCreate->SetActive(creation);
    ButtonEdit->SetActive(!creation);
    NameInput->SetText(ClanInfo.Name);
    // The name can be typed only when founding; in an edit the input merely shows it.
    NameInput->SetInteractable(creation);
    ButtonEditName->SetActive(creation);
    DescriptionInput->SetText(ClanInfo.Description);
    Price->SetText(engine::Format("{0}", Profile().Clan().Config()->CreatePrice));
    Refresh();
}

void ClanCreateUI::Refresh() {
    // A negative icon is drawn as 0, but the record keeps its value until the picker writes
    // another.
    ClanIcon->Init(std::max(ClanInfo.Icon, 0));
    Type->SetText(Localized(ClanInfo.Open ? "clan_create.type_open" : "clan_create.type_by_invite"));
    // The lower bound is kept here rather than in OnPrevLevel: with a step of 5, a press down from
    // 3 gives -2, which becomes 0 before it is shown.
    ClanInfo.MinLevel = std::max(ClanInfo.MinLevel, 0);
    Level->SetText(engine::Format("{0}", ClanInfo.MinLevel));
}

void ClanCreateUI::OnEditClanIcon() {
    const Handle<game::ClanEditIconUI> picker = UI::ShowPopup(ClanEditIconUI);
    if (!picker) {
        return;
    }
    const Handle<ClanCreateUI> self(this);
    // OnApply in the picker writes the icon before it destroys the popup, so this refresh already
    // sees the new one. Closing without a choice just redraws the old icon.
    picker->GetSceneObject().AddComponent<OnDestroyEvent>()->OnDestroyed.Add([self] {
        if (self) {
            self->Refresh();
        }
    });
    picker->Init(ClanInfo, [self](std::int32_t icon) {
        if (self) {
            self->ClanInfo.Icon = icon;
        }
    });
}

void ClanCreateUI::OnEditClanName() {
    NameInput->Focus();
}

void ClanCreateUI::OnEditClanDescription() {
    DescriptionInput->Focus();
}

void ClanCreateUI::OnNextClanType() {
    ClanInfo.Open = !ClanInfo.Open;
    Refresh();
}

void ClanCreateUI::OnPrevLevel() {
    ClanInfo.MinLevel -= LevelStep;
    Refresh();
}

void ClanCreateUI::OnNextLevel() {
    ClanInfo.MinLevel += LevelStep;
    Refresh();
}

bool ClanCreateUI::IsDescriptionChecked(const std::string& description) {
    // With the limit at 4, a description of three letters is not checked and one of four is.
    return engine::Text::Length(description) >= CheckedDescriptionLength;
}

bool ClanCreateUI::ValidateTexts(const std::string& name, const std::string& description) {
    // A refused name ends the check, so the description is not looked at and its message cannot
    // follow the name's.
    if (!ProfanityFilterConfig::Validate(name)) {
        return false;
    }
    return !IsDescriptionChecked(description) || ProfanityFilterConfig::Validate(description);
}

void ClanCreateUI::OnCreate() {
    if (!ValidateTexts(NameInput->GetText(), DescriptionInput->GetText())) {
        return;
    }
    // The inputs enter the record only after both texts have passed, so refused text stays in the
    // input lines.
    ClanInfo.Name = NameInput->GetText();
    ClanInfo.Description = DescriptionInput->GetText();
    Refresh();
    if (IsCreation()) {
        Create();
    } else {
        SaveEdit();
    }
}

void ClanCreateUI::Create() {
    const int price = Profile().Clan().Config()->CreatePrice;
    // Having exactly the price is enough: at a price of 100, 100 gems go on to the request and 99
    // are turned away.
    if (Profile().Resources().Gems() < price) {
        // Refused: this shows the offer of gems.
        Profile().Resources().SubstractGems(price, "Clan");
        return;
    }
    const Handle<ClanCreateUI> self(this);
    Profile().Server().Clan().Create(ClanInfo, [self](const std::string* error) {
        if (self) {
            self->OnCreated(error);
        }
    });
}

void ClanCreateUI::OnCreated(const std::string* error) {
    // A null error means success. On an error the popup stays open with everything entered, and
    // any error but a duplicate name is shown as a connection problem.
    if (error) {
        UI::ShowGlobalMessage(
            Localized(*error == "Duplicate" ? "clan_ui.duplicate_name" : "socket_network.connection.error"));
        return;
    }
    Analytics::SendEvent("CreateNewClan", engine::Json::MakeObject({{"OpenClan", ClanInfo.Open}}));
    // Copied to a local first, as the field belongs to the object destroyed on the next line.
    const Handle<game::ClanUI> clanTemplate = ClanUI;
    Destroy(&GetSceneObject());
    if (const Handle<game::ClanUI> screen = UI::ShowPopup(clanTemplate)) {
        ClanComponent& clan = Profile().Clan();
        screen->Init(&clan.Info(), &clan.Members(), false);
    }
}

void ClanCreateUI::SaveEdit() {
    const Handle<ClanCreateUI> self(this);
    Profile().Server().Clan().UpdateClanData(ClanInfo, [self](bool success) {
        if (!self) {
            return;
        }
        // A failed save keeps the popup and its record, so the player can press again without
        // retyping.
        if (success) {
            Destroy(&self->GetSceneObject());
        } else {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
        }
    });
}

}
