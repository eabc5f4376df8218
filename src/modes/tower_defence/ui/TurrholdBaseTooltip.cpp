/*
 * Chooses the lines a base speaks and puts them in its bubble. Enabling fills the bags from the
 * configuration, hooks the base and the trigger and joins the shared Active list; disabling
 * removes the hooks and the list entry. Health loss and the hero's approach go through TryShow,
 * each with its own bag and last time, while the base's fall goes straight to ShowLine. The static
 * calls reach the enabled tooltips through Active.
 */
#include "modes/tower_defence/ui/TurrholdBaseTooltip.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitRigidbody.h"
#include "core/components/camera/ScaleByCameraOrthographicSize.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/ui/TurrholdBaseTooltipConfig.h"
#include "modes/tower_defence/ui/TurrholdUnitTextBubbleUI.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

ON_RESET {
    TurrholdBaseTooltip::ResetStatic();
}

DESCRIBE(TurrholdBaseTooltip, Component) {
    FIELD(Base).Optional();
    FIELD(ProximityTrigger).Optional();
    FIELD(BubbleTemplate);
    FIELD(BubbleOffset);
}

Ref<TurrholdBaseTooltipConfig> TurrholdBaseTooltip::Config() const {
    if (!HasProfile()) {
        return nullptr;
    }
    const Ref<TurrholdConfig>& config = Profile().Turrhold().Config();
    return config ? config->BaseTooltip : nullptr;
}

void TurrholdBaseTooltip::HideAll() {
    // Walks a copy, so a tooltip that gets enabled or disabled meanwhile changes Active without
    // invalidating the loop.
    for (const Handle<TurrholdBaseTooltip> tooltip : std::vector(Active)) {
        if (tooltip) {
            tooltip->HideBubble();
        }
    }
}

void TurrholdBaseTooltip::SetBubbleScalerEnabled(bool enabled) {
    for (const Handle<TurrholdBaseTooltip> tooltip : std::vector(Active)) {
        // The scaler is known only once EnsureBubble has run, so tooltips that have not spoken yet
        // are skipped.
        if (tooltip && tooltip->BubbleScaler) {
            tooltip->BubbleScaler->SetEnabled(enabled);
        }
    }
}

void TurrholdBaseTooltip::ResetStatic() {
    Active.clear();
}

// Put under its base, it finds the base by itself.
void TurrholdBaseTooltip::WhenEnabled() {
    if (!Base) {
        Base = GetComponentInParent<TurrholdBase>();
    }
    // Counting starts from full health, so the first report below 1 is taken as a hit.
    PrevHealthRatio = 1.0f;
    // Each enabling starts the bags afresh, but the last times are kept, so a running cooldown
    // outlasts a disable and enable.
    MakeBags();
    if (Base) {
        Base->OnHealthChanged.Add(this, &TurrholdBaseTooltip::OnBaseHealthChanged);
        Base->OnDestroyed.Add(this, &TurrholdBaseTooltip::OnBaseDestroyed);
    }
    if (ProximityTrigger) {
        ProximityTrigger->OnEnter.Add(this, &TurrholdBaseTooltip::OnHeroEnter);
    }
    Active.push_back(Handle<TurrholdBaseTooltip>(this));
}

void TurrholdBaseTooltip::WhenDisabled() {
    if (Base) {
        Base->OnHealthChanged.Remove(this, &TurrholdBaseTooltip::OnBaseHealthChanged);
        Base->OnDestroyed.Remove(this, &TurrholdBaseTooltip::OnBaseDestroyed);
    }
    if (ProximityTrigger) {
        ProximityTrigger->OnEnter.Remove(this, &TurrholdBaseTooltip::OnHeroEnter);
    }
    std::erase(Active, Handle<TurrholdBaseTooltip>(this));
}

void TurrholdBaseTooltip::MakeBags() {
    const Ref<TurrholdBaseTooltipConfig> config = Config();
    // Without a configuration the bags are emptied of any earlier content, and the base stays
    // silent.
    if (!config) {
        DamageBag.reset();
        IdleBag.reset();
        BattleBag.reset();
        DeathBag.reset();
        return;
    }
    DamageBag.emplace(config->DamageTexts);
    IdleBag.emplace(config->IdleTexts);
    BattleBag.emplace(config->BattleTexts);
    DeathBag.emplace(config->DeathTexts);
}

void TurrholdBaseTooltip::HideBubble() {
    if (!Bubble) {
        return;
    }
    // Texts and pending calls are dropped along with hiding, so that old lines do not carry over
    // to the next showing. The bubble object itself is kept for reuse.
    Bubble->Texts.clear();
    Bubble->CancelAllCalls();
    Bubble->GetSceneObject().SetActive(false);
}

void TurrholdBaseTooltip::EnsureBubble() {
    if (Bubble) {
        return;
    }
    Bubble = engine::Instantiate(BubbleTemplate, Handle<Transform>(&GetTransform()));
    Bubble->GetTransform().SetLocalPosition({BubbleOffset.X, BubbleOffset.Y, 0.0f});
    // The search includes inactive objects, so the scaler is found even if its part of the
    // template is switched off.
    BubbleScaler = Bubble->GetComponentInChildren<ScaleByCameraOrthographicSize>(Inactive::Include);
}

bool TurrholdBaseTooltip::TryShow(std::optional<ShuffleBag<std::string>>& bag, float& lastTime, float cooldown) {
    const Ref<TurrholdBaseTooltipConfig> config = Config();
    if (!config || !bag || bag->IsEmpty()) {
        return false;
    }
    const float now = Time::Now();
    // With a cooldown of 5 and the last line at 10, an event at 14 is dropped and one at 15
    // speaks. The last times start at minus infinity, so the first line passes whatever the
    // cooldown. A refused event neither takes a text from the bag nor restarts the wait.
    if (now - lastTime < cooldown) {
        return false;
    }
    lastTime = now;
    ShowLine(bag->Next(), config->BubbleShowDuration, config->TextColor, false);
    return true;
}

// The bags hold text keys, which are translated only here, at the moment of showing.
void TurrholdBaseTooltip::ShowLine(const std::string& key, float duration, Color color, bool immediately) {
    EnsureBubble();
    if (immediately) {
        Bubble->ShowTextImmediate(Localized(key), duration, BubbleOffset, color);
    } else {
        Bubble->ShowText(Localized(key), duration, BubbleOffset, color);
    }
}

// Healing says nothing.
void TurrholdBaseTooltip::OnBaseHealthChanged(float ratio) {
    if (ratio < PrevHealthRatio) {
        const Ref<TurrholdBaseTooltipConfig> config = Config();
        if (config) {
            TryShow(DamageBag, LastDamageTime, config->DamageCooldown);
        }
    }
    // Stored after healing too: going from 0.6 to 0.7 is silent, but a later fall to 0.65 then
    // counts as a hit.
    PrevHealthRatio = ratio;
}

void TurrholdBaseTooltip::OnHeroEnter(Collider& collider) {
    const Unit* unit = UnitRigidbody::UnitOf(collider);
    // The trigger reports colliders, so those that belong to no unit, or to a unit other than a
    // hero, are ignored.
    if (!unit || !dynamic_cast<const Hero*>(unit)) {
        return;
    }
    const Ref<TurrholdBaseTooltipConfig> config = Config();
    if (!config) {
        return;
    }
    const Ref<TurrholdBattle>& battle = TurrholdBattle::Active;
    // No battle at all and a battle in some other state both count as peace. The two kinds have
    // separate last times, so an idle line does not delay a battle line.
    if (battle && battle->State == TurrholdBattle::TurrholdState::Battle) {
        TryShow(BattleBag, LastBattleTime, config->BattleCooldown);
    } else {
        TryShow(IdleBag, LastIdleTime, config->IdleCooldown);
    }
}

// No cooldown: a base falls once.
void TurrholdBaseTooltip::OnBaseDestroyed(TurrholdBase&) {
    const Ref<TurrholdBaseTooltipConfig> config = Config();
    if (!config || !DeathBag || DeathBag->IsEmpty()) {
        return;
    }
    ShowLine(DeathBag->Next(), config->DeathBubbleDuration, config->DeathTextColor, true);
}

}
