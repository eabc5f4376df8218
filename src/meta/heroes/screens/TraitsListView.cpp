/*
 * Lists traits as rows and marks those that have just become active. TraitsListView::SetTo reads
 * the traits, ShowTraits clears old rows, compares each trait with the earlier list and fills one
 * TraitView per shown trait. TraitView writes the texts, icons and rarity looks, then picks
 * between stars, a lock and a full mark. The first row is BonusView itself, so it must survive
 * each clearing.
 */
#include "meta/heroes/screens/TraitsListView.h"

#include "core/math/MathUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/screens/RaritySwitcher.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "presentation/widgets/ButtonSwitch.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(TraitView, Component) {
    FIELD(Icons).Optional();
    FIELD(Descriptions).Optional();
    FIELD(UnlockConditions).Optional();
    FIELD(ValueTexts).Optional();
    FIELD(SwitcherUI).Optional();
    FIELD(NewMark).Optional();
    FIELD(StarsContainer).Optional();
    FIELD(StarsBackground).Optional();
    FIELD(StarLocked).Optional();
    FIELD(StarsAll).Optional();
    FIELD(RaritySwitchers).Optional();
    FIELD(Ranks).Optional();
}

DESCRIBE(TraitsListView, Component) {
    FIELD(BonusView);
    FIELD(Header).Optional();
    FIELD(BonusesContainer);
    FIELD(DisableIfEmpty);
    FIELD(NewOnly);
}

namespace {

Ref<Sprite> RankIcon(game::Rarity rarity) {
    const Ref<GameConfig>& config = Game::Config();
    if (!config || !config->Equipments) {
        return nullptr;
    }
    return config->Equipments->RarityRankIcon(rarity);
}

void ShowIfSet(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void TraitView::SetTo(const Trait& trait, bool isNew) {
    // Without a config only the descriptions change, to make the gap visible; the rest of the row
    // stays as it was.
    if (!trait.Config) {
        for (const Handle<Label>& text : Descriptions) {
            text->SetText("MISSING BONUS CONFIG!");
        }
        return;
    }
    for (const Handle<Label>& text : UnlockConditions) {
        text->SetText(trait.UnlockCondition);
    }
    ShowIfSet(NewMark, isNew);
    for (const Handle<Label>& text : Descriptions) {
        text->SetText(trait.Description());
    }
    for (const Handle<Label>& text : ValueTexts) {
        text->SetText(trait.ValueText());
    }
    const Ref<Sprite> rankIcon = RankIcon(trait.Rarity);
    for (const Handle<engine::Image>& icon : Icons) {
        icon->SetSprite(rankIcon);
    }
    if (!SwitcherUI) {
        SwitcherUI = GetComponent<ButtonSwitch>();
    }
    if (SwitcherUI) {
        SwitcherUI->TurnOn(trait.IsActive);
    }
    for (const Handle<RaritySwitcher>& switcher : RaritySwitchers) {
        switcher->SetTo(trait.Rarity);
    }
    // Must come before ShowStars, which may override what this sets for the container and the
    // lock.
    ShowStarObjects(trait);
    if (!Ranks.empty()) {
        ShowStars(trait);
    }
}

// Exactly one of three states holds: stars when they are needed, else the full mark for an active
// trait, else the lock.
void TraitView::ShowStarObjects(const Trait& trait) {
    ShowIfSet(StarsContainer, trait.NeedShowStars);
    ShowIfSet(StarLocked, !trait.IsActive && !trait.NeedShowStars);
    ShowIfSet(StarsBackground, trait.NeedShowStars);
    ShowIfSet(StarsAll, trait.IsActive && !trait.NeedShowStars);
}

void TraitView::ShowStars(const Trait& trait) {
    const int whole = static_cast<int>(trait.Stars);
    // The last of count stars is the partly filled one: 2.5 stars give count 3, two full and one
    // half. At 4 there is no further star to begin, so count stays 4 and the last one is full.
    const int count = whole == 4 ? 4 : whole + 1;
    const float fraction = whole == 4 ? 1.0f : trait.Stars - static_cast<float>(whole);
    // An inactive trait with no star begun shows the lock in place of a row of empty stars.
    if (whole == 0 && !trait.IsActive && trait.NeedShowStars && MathUtils::IsZero(fraction)) {
        ShowIfSet(StarsContainer, false);
        ShowIfSet(StarLocked, true);
    }
    const Ref<Sprite> rankIcon = RankIcon(trait.Rarity);
    // Also covers images left from a trait with more stars, which the loop empties.
    const int shown = std::max(count, static_cast<int>(Ranks.size()));
    for (int index = 0; index < shown; ++index) {
        if (index >= count) {
            Ranks[index]->SetFillAmount(0.0f);
            continue;
        }
        if (index >= static_cast<int>(Ranks.size())) {
            // The index grows by one a step, so one copy is enough to make Ranks[index] valid.
            Ranks.push_back(Instantiate(Ranks.front(), Ranks.front()->GetTransform().Parent()));
        }
        Ranks[index]->SetSprite(rankIcon);
        Ranks[index]->SetFillAmount(index == count - 1 ? fraction : 1.0f);
    }
}

void TraitsListView::SetTo(const ITraitsList& item, const ITraitsList* previous) {
    // Undoes the hiding done by an earlier call with nothing to show.
    SetActive(true);
    const std::vector<Trait> traits = item.GetTraits();
    if (!traits.empty() && ShowTraits(traits, previous)) {
        return;
    }
    if (DisableIfEmpty) {
        SetActive(false);
    }
}

void TraitsListView::ClearContainer() {
    BonusesContainer->SetActive(true);
    Transform& container = BonusesContainer->GetTransform();
    // Goes from the last child down, so that removing one does not shift those still to be
    // visited.
    for (int index = container.ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = container.Child(index).GetSceneObject();
        const bool keep = &child == &BonusView->GetSceneObject() || (Header && &child == Header.Get());
        if (!keep) {
            Destroy(Handle<SceneObject>(&child));
        }
    }
}

bool TraitsListView::ShowTraits(const std::vector<Trait>& traits, const ITraitsList* previous) {
    const std::vector<Trait> before = previous ? previous->GetTraits() : std::vector<Trait>();
    ClearContainer();
    int shown = 0;
    for (size_t index = 0; index < traits.size(); ++index) {
        const Trait& trait = traits[index];
        bool wasActive = false;
        if (!before.empty()) {
            // Traits are matched by position, so both lists need the same order. Past the end of
            // the earlier list its last entry counts: with two entries before, index 3 is compared
            // with entry 1.
            wasActive = before[std::min(index, before.size() - 1)].IsActive;
        }
        // Without a previous list nothing is new, so NewOnly then leaves no rows and the result is
        // false.
        const bool isNew = previous && trait.IsActive && !wasActive;
        if (NewOnly && !isNew) {
            continue;
        }
        Handle<TraitView> view = BonusView;
        // Counts shown rows, not the index, so BonusView is used first even when NewOnly skips the
        // leading traits.
        if (shown > 0) {
            view = Instantiate(BonusView, &BonusesContainer->GetTransform());
        }
        view->SetActive(true);
        view->SetTo(trait, isNew);
        ++shown;
    }
    if (shown == 0) {
        BonusView->SetActive(false);
    }
    return shown > 0;
}

}
