/*
 * Draws one object of the war map: its hourly points, its places and its holder. Init activates as
 * many point views as the map gives the object, positions them by the layout for that number and
 * hands each its point. ShowHolder then picks the panel and fills the clan info, which for the
 * opponent may arrive later from the server. The boss view extends Init and relies on this part
 * running first.
 */
#include "meta/clans/war/ClanWarMapViewObject.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/ui/ClanInfoPanelUI.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarMapConfig.h"
#include "meta/clans/war/ClanWarMapViewPoint.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanWarMapViewObject::PointsPositions) {
    FIELD(Positions);
}

DESCRIBE(ClanWarMapViewObject, Component) {
    FIELD(ClanInfoPanelUI).Optional();
    FIELD(PointsForCaptureTexts).Optional();
    FIELD(CapturedPanel).Optional();
    FIELD(CapturedOpponentPanel).Optional();
    FIELD(NotCapturedPanel).Optional();
    FIELD(Positions);
    FIELD(Points).Optional();
}

void ClanWarMapViewObject::Init(std::int32_t objectId, ClanWarMap& map, const ClanWarMapConfig&) {
    // The search runs only while the list is empty, so views assigned beforehand are kept;
    // inactive ones are included because Init itself switches spare views off.
    if (Points.empty()) {
        Points = GetComponentsInChildren<ClanWarMapViewPoint>(Inactive::Include);
    }
    const std::int32_t points = CollectionExtensions::GetSafe(map.PointsForCapture, objectId);
    const std::string perHour =
        engine::Format("+{0}/{1}", points, LocalizationExtensions::Localized("common.hours", std::string()));
    for (const Handle<Text>& text : PointsForCaptureTexts) {
        text->SetText(perHour);
    }
    const int count = CollectionExtensions::GetClamp(map.PointsCountInObjectById, objectId);
    // Layouts start at two places, so 2 places use entry 0 and 5 places use entry 3.
    const PointsPositions layout = CollectionExtensions::GetClamp(Positions, count - 2);
    ClanWarComponent& war = Profile().ClanWar();
    for (int index = 0; index < static_cast<int>(Points.size()); ++index) {
        const Handle<ClanWarMapViewPoint>& view = Points[static_cast<size_t>(index)];
        // Each call sets both states, so a place that was switched off returns when the count
        // grows.
        view->GetSceneObject().SetActive(index < count);
        if (index >= count) {
            continue;
        }
        const Vector2 at = CollectionExtensions::GetClamp(layout.Positions, index);
        view->GetTransform().SetLocalPosition({at.X, at.Y, 0.0f});
        // Without a point the view is only placed and its contents stay as they were.
        if (const ClanWarMap::Point* point = war.GetPoint(index, objectId)) {
            view->Init(*point);
        }
    }
    ShowHolder(map, objectId);
}

void ClanWarMapViewObject::ShowHolder(ClanWarMap& map, std::int32_t objectId) {
    // Zombie is passed as the default for an object without a status. Like Empty and Mixed, it
    // leads to the panel for objects that neither clan holds.
    const ClanWarMap::ObjectStatus status =
        CollectionExtensions::GetSafe(map.Objects, objectId, ClanWarMap::ObjectStatus::Zombie);
    const bool mine = status == ClanWarMap::ObjectStatus::My;
    const bool theirs = status == ClanWarMap::ObjectStatus::Opponent;
    if (NotCapturedPanel) {
        NotCapturedPanel->SetActive(!mine && !theirs);
    }
    if (CapturedPanel) {
        CapturedPanel->SetActive(mine);
    }
    if (CapturedOpponentPanel) {
        CapturedOpponentPanel->SetActive(theirs);
    }
    if (!mine && !theirs) {
        ShowClanPanel(false);
        return;
    }
    if (mine) {
        ShowClanPanel(true);
        if (ClanInfoPanelUI) {
            ClanInfoPanelUI->Init(&Profile().Clan().Info());
        }
        return;
    }
    const Handle<ClanWarMapViewObject> self(this);
    // The call can return info at once and also deliver it through the callback. The callback may
    // run after this view is destroyed, hence the handle.
    const ClanInfo* cached = Profile().Server().Clan().GetClanInfo(
        map.OpponentClan,
        [self](const ClanInfo* info) {
            if (self && info) {
                self->ShowClanPanel(true);
                if (self->ClanInfoPanelUI) {
                    self->ClanInfoPanelUI->Init(info);
                }
            }
        },
        true);
    // With nothing at hand the panel stays hidden, rather than showing an earlier clan, until the
    // callback brings the info.
    ShowClanPanel(cached != nullptr);
    if (cached && ClanInfoPanelUI) {
        ClanInfoPanelUI->Init(cached);
    }
}

void ClanWarMapViewObject::ShowClanPanel(bool shown) {
    if (ClanInfoPanelUI) {
        ClanInfoPanelUI->GetSceneObject().SetActive(shown);
    }
}

}
