/*
 * Shows offered clans in a recycling list and reports, on destruction, whether the player's clan
 * changed meanwhile. Init has to run first: it stores the offers and the clan state that the
 * report later compares with the current one. Rows receive a callback that closes the offer, and
 * closing destroys the object, which leads to the report.
 */
#include "meta/clans/ui/ClanJoinOfferUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/ui/ClanPanelUI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(ClanJoinOfferUI, BehaviourWithPlayerProfile) {
    FIELD(ViewTemplate);
    FIELD(Scroller);
    METHOD(Close);
}

void ClanJoinOfferUI::Init(const std::vector<ClanInfo>* clans, std::int32_t myClanScore) {
    Clans = clans ? *clans : std::vector<ClanInfo>();
    MyClanScore = myClanScore;
    // Taken before the player can act on the offer, as the later comparison needs the earlier
    // state.
    ClanIdOnShow = Profile().Clan().Id();
    HadClanOnShow = Profile().Clan().HasClan();
    // The offers are stored before this, because the list asks this object for its count, sizes
    // and cells.
    Scroller->SetSource(Handle<engine::IListSource>(this));
    Scroller->ReloadData();
}

void ClanJoinOfferUI::Close() {
    Destroy(&GetSceneObject());
}

ClanJoinOfferUI::Outcome ClanJoinOfferUI::OutcomeOf(const std::string& clanIdNow, const std::string& clanIdOnShow,
                                                    bool hadClanOnShow, const std::vector<ClanInfo>& offered) {
    Outcome outcome;
    // Having no clan now, or the same one as before, yields the default outcome. Moving from A to
    // B gives changeClan, and from none to B newClan.
    if (clanIdNow.empty() || clanIdNow == clanIdOnShow) {
        return outcome;
    }
    outcome.Result = hadClanOnShow ? "changeClan" : "newClan";
    // A clan joined outside the offers has no match here, so NewScore keeps its default.
    for (const ClanInfo& clan : offered) {
        if (clan.Id == clanIdNow) {
            outcome.NewScore = clan.ActivityScore;
            break;
        }
    }
    return outcome;
}

void ClanJoinOfferUI::WhenDestroyed() {
    // The flag limits the report to one event, and without a profile the current clan cannot be
    // read.
    if (ResultReported || !HasProfile()) {
        return;
    }
    ResultReported = true;
    const Outcome outcome = OutcomeOf(Profile().Clan().Id(), ClanIdOnShow, HadClanOnShow, Clans);
    Analytics::SendEvent("ClanJoinOffer", engine::Json::MakeObject({{"Result", outcome.Result},
                                                                    {"MyClanAliveScore", MyClanScore},
                                                                    {"NewClanAliveScore", outcome.NewScore}}));
}

int ClanJoinOfferUI::GetNumberOfCells() {
    return static_cast<int>(Clans.size());
}

float ClanJoinOfferUI::GetCellViewSize(int dataIndex) {
    // Rows share the template's height, so the index plays no part.
    return ViewTemplate->GetRectTransform().LocalRect().Height;
}

Handle<engine::ListCell> ClanJoinOfferUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    const Handle<ClanPanelUI> row = list.GetCellView(ViewTemplate);
    // The cell is fetched before the range check, so an index outside the offers still returns a
    // cell, just not filled.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(Clans.size())) {
        return row;
    }
    const Handle<ClanJoinOfferUI> self(this);
    row->Init(
        Clans[dataIndex],
        [self] {
            if (self) {
                self->Close();
            }
        },
        JoinSource, true);
    return row;
}

}
