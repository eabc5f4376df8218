// Where the camera and the pointing arrow go: the controller answers through its focus sources and their rules.
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

namespace {

// A missing hero, or one without a transform, yields the origin, so the two tag queries below
// still run and pass (0, 0) to FocusSources instead of dereferencing null.
Vector2 HeroPositionOf(const Ref<Hero>& hero) {
    return hero && hero->Transform ? hero->Transform->Position : Vector2{};
}

}

void VirusLabBattle::InitFocusSources() {
    FocusSources.Init(*this);
}

void VirusLabBattle::AddFocusSource(const Handle<IVirusLabTaggedFocusSource>& source) {
    FocusSources.AddFocusSource(source);
}

bool VirusLabBattle::HasFocusSource(const Ref<VirusLabTagConfig>& tag) const {
    return FocusSources.HasFocusSource(tag.Get());
}

bool VirusLabBattle::TryGetFocusTarget(const Ref<VirusLabTagConfig>& tag, VirusLabFocusTarget& target) const {
    return FocusSources.TryGetFocusTarget(tag.Get(), HeroPositionOf(Hero), target);
}

// Asks the same question as TryGetFocusTarget but adds a predicate that accepts a source only if
// it is itself an NPC point. With a door and an NPC filed under one tag, only the NPC passes it.
bool VirusLabBattle::TryGetNpcFocusTarget(const Ref<VirusLabTagConfig>& tag, VirusLabFocusTarget& target) const {
    const auto isCharacter = [](const IVirusLabTaggedFocusSource& source) {
        return Cast<VirusLabNpcPoint>(&source) != nullptr;
    };
    return FocusSources.TryGetFocusTarget(tag.Get(), HeroPositionOf(Hero), target, isCharacter);
}

bool VirusLabBattle::TryGetQuestItemFocus(const Ref<VirusLabQuestItemConfig>& item, VirusLabFocusTarget& target) {
    if (!item) {
        // The target is reset before failing, so a caller that reuses one variable does not keep
        // the result of an earlier query.
        target = VirusLabFocusTarget{};
        return false;
    }
    return VirusLabFocusSources::TryGetQuestItemFocus(*this, *item, target);
}

// The hero position comes from the caller, so this ranking does not apply the origin fallback of
// HeroPositionOf.
VirusLabFocusRank VirusLabBattle::GetFocusRank(Vector2 position, Vector2 heroPosition, float enemyHealth) {
    return VirusLabFocusSources::GetFocusRank(*this, position, heroPosition, enemyHealth);
}

}
