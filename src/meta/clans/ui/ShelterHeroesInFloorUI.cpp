/*
 * Matches a list of heroes to a growing pool of views. Init first goes through the existing views,
 * keeping those whose hero is still listed and hiding the rest, then places the remaining heroes
 * in hidden views or fresh copies of the template. Show binds each view to its hero and passes
 * CheckFreeSpace as its test, so the heroes of one floor pick their targets with regard to each
 * other.
 */
#include "meta/clans/ui/ShelterHeroesInFloorUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/clans/ui/ShelterHeroUI.h"
#include "meta/server_client/services/PublicHeroInfo.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(ShelterHeroesInFloorUI, BehaviourWithPlayerProfile) {
    FIELD(HeroRef);
}

std::vector<Handle<ShelterHeroUI>> ShelterHeroesInFloorUI::Init(std::vector<Ref<PublicHeroInfo>> heroes) {
    HeroRef->GetSceneObject().SetActive(false);
    std::vector<Handle<ShelterHeroUI>> used;
    size_t position = 0;
    for (const Handle<ShelterHeroUI>& view : Heroes) {
        const std::string id = view->HeroId();
        const auto kept = std::find_if(heroes.begin(), heroes.end(),
                                       [&id](const Ref<PublicHeroInfo>& hero) { return hero->PlayfabId == id; });
        // A view without a listed hero is hidden but stays in Heroes, where it can be taken again.
        if (id.empty() || kept == heroes.end()) {
            view->GetSceneObject().SetActive(false);
            continue;
        }
        // A copy: the erase below would leave a reference to the list's element dangling.
        const Ref<PublicHeroInfo> hero = *kept;  // NOLINT(performance-unnecessary-copy-initialization)
        // Matched heroes leave the list, so what remains after the loop are those still without a
        // view. With views A, B, C and heroes A, D, the first view keeps A, the others are hidden,
        // and D then takes the second.
        heroes.erase(kept);
        Show(view, hero);
        used.push_back(view);
        ++position;
    }
    for (const Ref<PublicHeroInfo>& hero : heroes) {
        const Handle<ShelterHeroUI> view = TakeHiddenView(position);
        Show(view, hero);
        used.push_back(view);
    }
    return used;
}

/// The first hidden view at the position or later, else a new one placed at random; the position moves past it.
Handle<ShelterHeroUI> ShelterHeroesInFloorUI::TakeHiddenView(size_t& position) {
    for (size_t index = position; index < Heroes.size(); ++index) {
        if (!Heroes[index]->GetSceneObject().IsActiveSelf()) {
            position = index + 1;
            return Heroes[index];
        }
    }
    // The template is active only while it is copied, so it does not appear among the walkers
    // itself.
    HeroRef->GetSceneObject().SetActive(true);
    const Handle<ShelterHeroUI> view = Instantiate(HeroRef, HeroRef->GetTransform().Parent());
    HeroRef->GetSceneObject().SetActive(false);
    view->SetRandomPosition();
    Heroes.push_back(view);
    position = Heroes.size();
    return view;
}

void ShelterHeroesInFloorUI::Show(const Handle<ShelterHeroUI>& view, const Ref<PublicHeroInfo>& hero) {
    const Handle<ShelterHeroesInFloorUI> self(this);
    // The view stores this test and may call it after the floor is gone; it then answers that no
    // place is free.
    view->Init(hero, [self](float x, float distance) { return self && self->CheckFreeSpace(x, distance); });
    view->GetSceneObject().SetActive(true);
}

// The asking view's own last target counts as well. With a distance of 140 and a target at 100, x
// = 200 is refused and x = 240 accepted, since the comparison is strict.
bool ShelterHeroesInFloorUI::CheckFreeSpace(float x, float distance) const {
    return std::none_of(Heroes.begin(), Heroes.end(), [x, distance](const Handle<ShelterHeroUI>& view) {
        return view->GetSceneObject().IsActiveSelf() && std::abs(view->TargetPosition - x) < distance;
    });
}

}
