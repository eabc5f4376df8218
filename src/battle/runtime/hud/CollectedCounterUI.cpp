/*
 * Shows totals from BattleStats in a label. The base class waits for the hero; each derived Bind
 * then shows the present total and subscribes Show to the later ones, while TextOf settles how the
 * number is written. The last total is kept in _shownTotal, to tell growth from a mere repeat and
 * to show it again when the score counter reports a change.
 */
#include "battle/runtime/hud/CollectedCounterUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleScoreCounterUI.h"
#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

DESCRIBE(CollectedCounterUI, Component) {
    FIELD(Holder).Optional();
    FIELD(CountText);
    FIELD(GrowAnimation).Optional();
    FIELD(Icon).Optional();
}

DESCRIBE(ChestCollectedCounterUI, CollectedCounterUI) {}

DESCRIBE(CoinsCollectedCounterUI, CollectedCounterUI) {}

DESCRIBE(GoldCollectedCounterUI, CollectedCounterUI) {
    FIELD(Format);
}

void CollectedCounterUI::Show(int total) {
    CountText->SetText(TextOf(total));
    if (Holder) {
        Holder->SetActive(total > 0 && !IsCountedByScore());
    }
    // The remembered total starts at 0, so a first total of 5 counts as growth; a later drop to 0
    // plays nothing.
    if (GrowAnimation && total > _shownTotal && !GrowAnimation->IsPlaying()) {
        GrowAnimation->PlayAnimation("Default");
    }
    _shownTotal = total;
}

std::string CollectedCounterUI::TextOf(int total) const {
    return ToText(total);
}

void CollectedCounterUI::WhenStarted() {
    // If the hero is there already, this binds and calls Show before the score counter is
    // subscribed to.
    HeroStatsWidget::WhenStarted();
    if (BattleScoreCounterUI::Instance) {
        BattleScoreCounterUI::Instance->OnScoreAdded.Add(this, &CollectedCounterUI::HandleScoreAdded);
    }
}

bool CollectedCounterUI::IsCountedByScore() const {
    // Asked anew on each Show, as the score counter may gain a row later.
    return Icon && BattleScoreCounterUI::Instance && BattleScoreCounterUI::Instance->ShowsIcon(Icon->GetSprite());
}

void CollectedCounterUI::HandleScoreAdded() {
    // The same total is no growth, so the animation stays still and only the holder's visibility
    // can change.
    Show(_shownTotal);
}

void ChestCollectedCounterUI::Bind(BattleStats& stats) {
    Show(stats.BoxSpawnedInWave());
    stats.OnBoxCollected.Add(this, &ChestCollectedCounterUI::Show);
}

void CoinsCollectedCounterUI::Bind(BattleStats& stats) {
    Show(stats.CoinsCollected());
    stats.OnCoinsCollected.Add(this, &CoinsCollectedCounterUI::Show);
}

void GoldCollectedCounterUI::SetFormat(std::string format) {
    Format = std::move(format);
    // Needs an active battle with a hero, because the text is written again from the hero's
    // present total.
    Show(Battle::Active->Hero->BattleStats->GoldCollected());
}

void GoldCollectedCounterUI::Bind(BattleStats& stats) {
    Show(stats.GoldCollected());
    stats.OnGoldCollected.Add(this, &GoldCollectedCounterUI::Show);
}

std::string GoldCollectedCounterUI::TextOf(int total) const {
    return engine::Format(Format, StringExtensions::ToCurrenyString(total));
}

}
