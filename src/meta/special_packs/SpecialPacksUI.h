#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <map>

namespace engine {

class ScrollView;

}

namespace game {

class ModalWindow;
class SpecialPacksCategoryUI;
class SpecialPacksTabUI;

/// The special-packs popup: a tab for each running category, shown only when more than one runs, and the panel of the
/// selected one, where its pack is bought and its daily reward collected. While it is open no category ends by time.
class SpecialPacksUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<SpecialPacksCategoryUI> CategoryUi;
    Handle<SceneObject> TabsSelectorContainer;
    Handle<Transform> TabsContainer;
    Handle<engine::ScrollView> ScrollRect;
    BehavioursPoolList<SpecialPacksTabUI> TabUis;
    std::map<int, Handle<SpecialPacksTabUI>> TabsByCategoryIndex;
    Handle<SpecialPacksTabUI> ActiveTab;
    int32_t ActiveCategoryIndex = 0;

    /// Rebuilds the tabs from the running categories.
    void Refresh();
    /// Without scrolling, as the tabs select.
    void SelectCategory(int categoryIndex);
    /// An index without a tab selects the preferred category.
    void SelectCategory(int categoryIndex, bool scrollToCategory);
    void PurchasePack(int categoryIndex);
    void CollectDailyReward(int categoryIndex, Handle<Transform> from);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
