/*
 * Drives the special-packs popup: a row of tabs for the active categories and one panel for the
 * chosen category. Refresh rebuilds the tabs and forgets the selection, so a SelectCategory call
 * has to follow it to fill the panel and highlight a tab. Buying a pack and collecting a daily
 * reward both change the profile first, then go through that same pair of calls. Callbacks hold
 * the popup by a handle and test it, since they can outlive it.
 */
#include "meta/special_packs/SpecialPacksUI.h"

#include "core/routines/RoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/special_packs/SpecialPacksCategoryUI.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "meta/special_packs/SpecialPacksTabUI.h"
#include "presentation/widgets/ModalWindow.h"
#include "presentation/widgets/layout/ScrollRectExtensions.h"

namespace game {

DESCRIBE(SpecialPacksUI, Component) {
    FIELD(ModalWindow);
    FIELD(CategoryUi);
    FIELD(TabsSelectorContainer);
    FIELD(TabsContainer);
    FIELD(ScrollRect);
}

void SpecialPacksUI::WhenCreated() {
    // The tab pool needs its container before Refresh takes tabs from it.
    TabUis.Init(TabsContainer);
    if (!HasProfile()) {
        return;
    }
    Refresh();
    // From here until the popup is destroyed, a category whose time runs out is not ended, so the
    // tabs just built keep their categories.
    Profile().SpecialPacks().OnPopupOpened();
}

void SpecialPacksUI::WhenDestroyed() {
    if (HasProfile()) {
        Profile().SpecialPacks().OnPopupClosed();
    }
}

// Tabs are taken by position but remembered by category index, and the two can differ. With
// categories 0 and 2 active, tab 0 serves category 0 and tab 1 serves category 2; tabs from
// position 2 on are disabled, and the selector is visible because 2 > 1.
void SpecialPacksUI::Refresh() {
    TabsByCategoryIndex.clear();
    // Tabs are reused, so a handle kept from before could now point at a tab that serves another
    // category.
    ActiveTab = {};
    const std::vector<int> active = Profile().SpecialPacks().GetActiveCategories();
    const Handle<SpecialPacksUI> self(this);
    for (size_t position = 0; position < active.size(); ++position) {
        const int categoryIndex = active[position];
        const Handle<SpecialPacksTabUI> tab = TabUis.Get(static_cast<int>(position));
        tab->SetTo(categoryIndex, [self](int index) {
            if (self) {
                self->SelectCategory(index);
            }
        });
        tab->SetSelected(false);
        TabsByCategoryIndex[categoryIndex] = tab;
    }
    TabUis.DisableStartsWith(static_cast<int>(active.size()));
    TabsSelectorContainer->SetActive(active.size() > 1);
}

void SpecialPacksUI::SelectCategory(int categoryIndex) {
    SelectCategory(categoryIndex, false);
}

void SpecialPacksUI::SelectCategory(int categoryIndex, bool scrollToCategory) {
    SpecialPacksComponent& packs = Profile().SpecialPacks();
    // The requested category may have no tab, for example when it ended before the last Refresh;
    // the component then picks another one.
    if (!TabsByCategoryIndex.contains(categoryIndex)) {
        categoryIndex = packs.GetPreferredCategory();
    }
    if (ActiveTab) {
        ActiveTab->SetSelected(false);
    }
    const auto found = TabsByCategoryIndex.find(categoryIndex);
    // Even the preferred category may lack a tab. The handle is then left empty, no tab is
    // highlighted, and the panel still receives the index.
    ActiveTab = found == TabsByCategoryIndex.end() ? Handle<SpecialPacksTabUI>() : found->second;
    if (ActiveTab) {
        ActiveTab->SetSelected(true);
    }
    const Handle<SpecialPacksUI> self(this);
    CategoryUi->SetTo(
        categoryIndex,
        [self](int index) {
            if (self) {
                self->PurchasePack(index);
            }
        },
        [self](int index, Handle<Transform> from) {
            if (self) {
                self->CollectDailyReward(index, from);
            }
        });
    ActiveCategoryIndex = categoryIndex;
    // Remembered by the component, which uses it as the preferred category when no daily reward is
    // waiting.
    packs.OnCategorySelected(categoryIndex);
    if (scrollToCategory) {
        // The scroll view is captured by its own handle and tested later, because the popup may be
        // destroyed during the frame delay.
        const Handle<engine::ScrollView> scroller = ScrollRect;
        RoutineHelper::InvokeWithFrameDelay([scroller, categoryIndex] {
            if (scroller) {
                ScrollRectExtensions::ScrollToChild(scroller, categoryIndex + 1, false);
            }
        });
    }
}

// The payment may complete after the popup has gone: the grant goes through the profile, the popup is held weakly.
void SpecialPacksUI::PurchasePack(int categoryIndex) {
    SpecialPacksComponent& packs = Profile().SpecialPacks();
    const Ref<SpecialPackOfferProvider> provider = packs.GetCategoryPack(categoryIndex);
    if (!provider) {
        return;
    }
    const Ref<PlayerProfile> profile = &Profile();
    // Copied now because the grant looks the pack up by id, so it does not depend on which pack
    // the category runs when the payment completes.
    const std::string packId = provider->PackId;
    const Handle<SpecialPacksUI> self(this);
    Purchaser::Buy(provider->GetInAppConfig(), provider->GetInAppPayload(), provider->GetPriceTier(),
                   [profile, packId, self](const Ref<Purchaser::Purchase>& purchase) {
                       // Without a purchase nothing is granted and the popup stays as it was.
                       if (!purchase) {
                           return true;
                       }
                       SpecialPacksComponent& component = profile->SpecialPacks();
                       UI::ShowRewards(component.CompleteUnhandledPurchase(packId).Get());
                       // Tested only after the grant, so the rewards do not depend on the popup
                       // still being there.
                       if (!self) {
                           return true;
                       }
                       // The purchase may have ended the last running category. If others remain,
                       // the tabs are rebuilt before one is selected, because the selection relies
                       // on the new tab map; otherwise the popup closes.
                       if (component.HasActiveCategories()) {
                           self->Refresh();
                           self->SelectCategory(component.GetPreferredCategory(), false);
                       } else if (self->ModalWindow) {
                           self->ModalWindow->Close();
                       }
                       return true;
                   });
}

void SpecialPacksUI::CollectDailyReward(int categoryIndex, Handle<Transform> from) {
    const Ref<ReceivedRewards> received = Profile().SpecialPacks().CollectDailyReward(categoryIndex);
    UI::ShowFlyEffects(received.Get(), from, false, true, true);
    // Rebuilding the tabs updates the badge of the collected category. Refresh clears the active
    // tab but keeps ActiveCategoryIndex, which is how the same category can be selected again.
    Refresh();
    SelectCategory(ActiveCategoryIndex, false);
}

}
