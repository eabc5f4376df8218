// The focus members of the lab's controller: they hand the tagged focus sources and the ranking rules to
// VirusLabFocusSources.

#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

void VirusLabBattle::InitFocusSources() {
    FocusSources.Init(*this);
    AddHeroFocusSource();
}

void VirusLabBattle::AddFocusSource(const Handle<IVirusLabTaggedFocusSource>& source) {
    FocusSources.AddFocusSource(source);
}

bool VirusLabBattle::HasFocusSource(const Ref<VirusLabTagConfig>& tag) const {
    return FocusSources.HasFocusSource(tag.Get());
}

// The hero's position is read at each call, so the answer follows the hero as they move.
// HeroPosition needs a running scene, and without a hero the search is made from the origin.
bool VirusLabBattle::TryGetFocusTarget(const Ref<VirusLabTagConfig>& tag, VirusLabFocusTarget& target) const {
    return FocusSources.TryGetFocusTarget(tag.Get(), VirusLabQuestAccess::HeroPosition(), target);
}

// The same lookup with a filter: a source passes only if it is a VirusLabNpcPoint. When a
// character and some other object carry the same tag, only the character can be returned.
bool VirusLabBattle::TryGetNpcFocusTarget(const Ref<VirusLabTagConfig>& tag, VirusLabFocusTarget& target) const {
    const auto isNpc = [](const IVirusLabTaggedFocusSource& source) {
        return Cast<VirusLabNpcPoint>(&source) != nullptr;
    };
    return FocusSources.TryGetFocusTarget(tag.Get(), VirusLabQuestAccess::HeroPosition(), target, isNpc);
}

bool VirusLabBattle::TryGetQuestItemFocus(const Ref<VirusLabQuestItemConfig>& item, VirusLabFocusTarget& target) {
    // Reset before the null check, so a caller that gets false is not left with a target from an
    // earlier call.
    target = {};
    if (!item) {
        return false;
    }
    return VirusLabFocusSources::TryGetQuestItemFocus(*this, *item, target);
}

// Both positions come from the caller here, unlike the lookups above, which read the hero's place
// themselves.
VirusLabFocusRank VirusLabBattle::GetFocusRank(Vector2 position, Vector2 heroPosition, float enemyHealth) {
    return VirusLabFocusSources::GetFocusRank(*this, position, heroPosition, enemyHealth);
}

}
