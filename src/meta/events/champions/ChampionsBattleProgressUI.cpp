/*
 * Drives the lead bar shown during a battle. On start it removes itself if the player is not in a
 * bracket, otherwise it fills in both names and icons. While a battle is active, each frame first
 * brings the bracket up to now, then rebinds the opponent if the seat changed, then redraws lead
 * and time.
 */
#include "meta/events/champions/ChampionsBattleProgressUI.h"

#include "battle/runtime/core/Battle.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsNameAndFace.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ChampionsBattleProgressUI, Component) {
    FIELD(ProgressBar).Optional();
    FIELD(PlayerLeadText).Optional();
    FIELD(OpponentLeadText).Optional();
    FIELD(TimerText).Optional();
    FIELD(Root).Optional();
    FIELD(PlayerIcon).Optional();
    FIELD(PlayerName).Optional();
    FIELD(OpponentIcon).Optional();
    FIELD(OpponentName).Optional();
}

float ChampionsBattleProgressUI::BarValue(int lead, int maxDiff) {
    // A limit below 2 becomes 1, which avoids dividing by zero and keeps the clamp bounds in
    // order. The result stays within 0.05 to 0.95, with a tie at 0.5: for a limit of 500, a lead
    // of 250 gives 0.725 and a lead of -900 gives 0.05.
    const int range = maxDiff < 2 ? 1 : maxDiff;
    const float clamped = static_cast<float>(std::clamp(lead, -range, range));
    return clamped / static_cast<float>(range) * 0.45f + 0.5f;
}

void ChampionsBattleProgressUI::WhenStarted() {
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event || !event->IsPlayerInBracket()) {
        Destroy(GetSceneObject());
        return;
    }
    if (ProgressBar) {
        ProgressBar->SetMinValue(0.0f);
        ProgressBar->SetMaxValue(1.0f);
    }
    ChampionsNameAndFace::ShowPlayer(Profile(), PlayerName, PlayerIcon);
    BindOpponent();
    Refresh();
}

// Needs a current event, which both callers check first. It records the seat it drew, so the frame
// loop rebinds only on a change; without an opponent it passes an empty name and avatar 0.
void ChampionsBattleProgressUI::BindOpponent() {
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    LastOpponentSlot = event->OpponentSlot();
    const ChampionsBattleComponent::Bot* opponent = event->Opponent();
    ChampionsNameAndFace::Show(OpponentName, OpponentIcon, opponent ? opponent->Name : std::string(),
                               opponent ? opponent->Avatar : 0);
}

void ChampionsBattleProgressUI::EachFrame() {
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event || !Battle::Active) {
        return;
    }
    event->Simulate();
    if (event->OpponentSlot() != LastOpponentSlot) {
        // A stage changed during the battle.
        BindOpponent();
    }
    Refresh();
}

void ChampionsBattleProgressUI::Refresh() {
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    if (!event || !event->Config()) {
        return;
    }
    // Adds this battle's charge to the player's stored total before subtracting the opponent's:
    // 120 + 300 - 350 gives a lead of 70, shown as "+70". At 0 both lead texts are hidden.
    const int lead = event->GetBattleUltimateSinceStageStart() + event->PlayerUltimate() - event->GetOpponentUltimate();
    if (ProgressBar) {
        ProgressBar->SetValue(BarValue(lead, event->Config()->ProgressBarMaxDiff));
    }
    if (PlayerLeadText) {
        PlayerLeadText->GetSceneObject().SetActive(lead > 0);
        PlayerLeadText->SetText(engine::Format("+{0}", lead));
    }
    if (OpponentLeadText) {
        OpponentLeadText->GetSceneObject().SetActive(lead < 0);
        // The lead is negative whenever this text is visible, so the number brings its own minus
        // sign.
        OpponentLeadText->SetText(engine::Format("{0}", lead));
    }
    if (TimerText) {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(event->StageTimeLeft()));
    }
    if (Root) {
        Root->SetActive(event->IsPlayerInBracket());
    }
}

}
