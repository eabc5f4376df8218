/*
 * Spawns one link of the chain offer's screen from its template and initialises it with free and
 * paid elements, open and locked, checking the badge and the button after each.
 */
#include "engine/scene/SceneObject.h"
#include "meta/chain_offer/ChainOfferElementUI.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// One link of the chain offer's screen, as the screen's template builds it.
class ChainOfferElementUITest : public EngineTest {
protected:
    ChainOfferElementUITest() {
        Localization::LoadAtOnce();
        Link = SpawnWith<ChainOfferElementUI>(R"({"Template": "ChainOffer/ChainOfferLink"})");
    }

    Handle<ChainOfferElementUI> Link;
};

TEST_F(ChainOfferElementUITest, OnlyTheOpenFreeLinkWearsABadge) {
    const Ref<GemsPrice> gems = New<GemsPrice>();
    gems->SetAmount(30);
    const ChainOfferConfig::Element free{.Rewards = {New<GoldReward>(10)}, .Price = nullptr};
    const ChainOfferConfig::Element paid{.Rewards = {New<GoldReward>(5)}, .Price = gems};
    struct Case {
        const ChainOfferConfig::Element* Element;
        bool Locked;
        bool Badge;
    };
    // One link object goes through all three cases, so each Init must also undo what the previous
    // one showed: the badge comes on in the first case and has to go off in the second.
    for (const Case& shown : {Case{&free, false, true}, Case{&free, true, false}, Case{&paid, false, false}}) {
        Link->Init(shown.Element, shown.Locked, {});
        EXPECT_EQ(Link->FreeBadge->IsActiveInHierarchy(), shown.Badge) << shown.Locked;
        // The button follows the lock alone: it is interactable for the open paid link too, where
        // the badge is hidden.
        EXPECT_EQ(Link->FreeButton->Interactable(), !shown.Locked);
    }
}

}
}
