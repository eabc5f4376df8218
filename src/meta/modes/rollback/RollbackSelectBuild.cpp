/*
 * Shows the builds on offer, one per panel, and reports the chosen one through OnSelect. Init
 * fetches a fresh offer from the chain, and OnReroll pays for another, passing along the builds on
 * show. Both end in SetTo, which fills the panels and then records the offer and the price that
 * the next reroll needs.
 */
#include "meta/modes/rollback/RollbackSelectBuild.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "meta/modes/rollback/RollbackBuildPanel.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RollbackSelectBuild, Component) {
    FIELD(BuildPanels);
    FIELD(RerollButton).Optional();
    FIELD(RerollPriceIcon).Optional();
    FIELD(RerollPriceText).Optional();
    METHOD(OnReroll);
}

void RollbackSelectBuild::WhenCreated() {
    if (RerollButton) {
        RerollButton->onClick().Add(this, &RollbackSelectBuild::OnReroll);
    }
}

void RollbackSelectBuild::Init(std::function<void(const BuildType*)> onSelect) {
    OnSelect = std::move(onSelect);
    RollbackChainComponent& chain = Profile().RollbackChain();
    SetTo(chain.GetBuildsForSelect(chain.BuildPanelsCount(), {}));
}

/// Panels past the authored ones are copies of the first, under the same parent.
Handle<RollbackBuildPanel> RollbackSelectBuild::PanelAt(int index) {
    while (static_cast<int>(BuildPanels.size()) <= index) {
        // The reference is taken anew in each pass because push_back may move the vector's
        // storage. An empty list makes at(0) throw, as there is nothing to copy.
        const Handle<RollbackBuildPanel>& first = BuildPanels.at(0);
        BuildPanels.push_back(Instantiate(first, first->GetTransform().Parent()));
    }
    return BuildPanels[index];
}

void RollbackSelectBuild::SetTo(const std::vector<const BuildType*>& builds) {
    // Covers the longer of the two lists: 3 panels and 2 builds hide the third panel, while 3
    // panels and 5 builds add two copies.
    const int count = std::max(static_cast<int>(BuildPanels.size()), static_cast<int>(builds.size()));
    for (int index = 0; index < count; ++index) {
        if (index >= static_cast<int>(builds.size())) {
            BuildPanels[index]->SetActive(false);
            continue;
        }
        const Handle<RollbackBuildPanel> panel = PanelAt(index);
        panel->SetActive(true);
        const BuildType* build = builds[index];
        // The raw build pointer is kept by the panel's callback, so the config that owns the build
        // must outlive it.
        panel->SetTo(*build, [view = Handle<RollbackSelectBuild>(this), build] {
            if (view && view->OnSelect) {
                view->OnSelect(build);
            }
        });
    }
    // Stored before the reroll check below, which judges the offer now on show.
    CurrentBuilds = builds;
    RollbackChainComponent& chain = Profile().RollbackChain();
    RerollPrice = chain.GetRerollBuildsPrice();
    if (RerollButton) {
        RerollButton->SetActive(chain.CanRerollBuilds(CurrentBuilds));
    }
    if (RerollPriceIcon && RerollPrice) {
        // Without a price the icon and the text keep what they last showed.
        RerollPriceIcon->SetSprite(RerollPrice->IconUI());
    }
    if (RerollPriceText && RerollPrice) {
        RerollPriceText->SetText(RerollPrice->AmountUI());
    }
}

void RollbackSelectBuild::OnReroll() {
    RollbackChainComponent& chain = Profile().RollbackChain();
    // Charges the price stored by the last SetTo, the one the player saw; on failure the offer and
    // the price stay as they are.
    if (chain.RerollBuilds(RerollPrice)) {
        SetTo(chain.GetBuildsForSelect(chain.BuildPanelsCount(), CurrentBuilds));
    }
}

}
