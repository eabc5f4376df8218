#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/clans/ClanInfo.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ClanPanelUI;

/// The popup that now and then offers a few active clans, also to players in a clan: joining from it leaves the
/// current clan first. When it closes it tells analytics whether the player took the offer.
class ClanJoinOfferUI final : public BehaviourWithPlayerProfile, public engine::IListSource {
public:
    static constexpr const char* JoinSource = "ClanJoinOffer";

    /// How the offer ended: "skip", "newClan" or "changeClan", and the score of the clan joined.
    struct Outcome {
        std::string Result = "skip";
        std::int32_t NewScore = 0;
    };

    Handle<ClanPanelUI> ViewTemplate;
    Handle<engine::RecyclingList> Scroller;
    std::vector<ClanInfo> Clans;
    std::int32_t MyClanScore = 0;
    std::string ClanIdOnShow;
    bool HadClanOnShow = false;
    bool ResultReported = false;

    void Init(const std::vector<ClanInfo>* clans, std::int32_t myClanScore);
    void Close();

    static Outcome OutcomeOf(const std::string& clanIdNow, const std::string& clanIdOnShow, bool hadClanOnShow,
                             const std::vector<ClanInfo>& offered);

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

private:
    void WhenDestroyed() override;
};

}
