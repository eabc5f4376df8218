/*
 * Creates the order board button that suits the campaign level, once, when the loader itself is
 * created; without a profile or board configuration it creates nothing.
 */
#include "meta/orderboard/OrderBoardButtonLoader.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(OrderBoardButtonLoader, Component) {
    FIELD(Start);
    FIELD(Common);
}

void OrderBoardButtonLoader::WhenCreated() {
    if (!HasProfile() || !Profile().OrderBoard().Config()) {
        return;
    }
    const OrderBoardConfig& config = *Profile().OrderBoard().Config();
    const int level = Profile().MainChain().Level();
    // With unlock levels 5 and 10, level 4 gets no button, 5 to 9 get Start, and 10 gets Common.
    if (level < config.SlotsUnlockAtLevel) {
        if (level >= config.UnlockAtLevel) {
            Instantiate(Start, &GetTransform());
        }
        return;
    }
    Instantiate(Common, &GetTransform());
}

}
