/*
 * Shows the board's current lore task on a panel and turns taps into a claim or a spoken line.
 * Nothing is cached: each handler asks the board again, and whether the task can be claimed picks
 * the start or the end side of it, both character and text.
 */
#include "meta/orderboard/OrderBoardMainChainTaskUI.h"

#include "core/services/HapticService.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/orderboard/LoreCharacterConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/tutorials/HeroSpeechWindow.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(OrderBoardMainChainTaskUI, Component) {
    FIELD(CharacterName);
    FIELD(CharacterIcon);
    FIELD(GoalText);
    FIELD(LevelText);
    FIELD(Text);
    FIELD(Reward);
    FIELD(CompletedPanel);
    METHOD(Claim);
    METHOD(TellStory);
}

void OrderBoardMainChainTaskUI::WhenCreated() {
    Refresh();
}

void OrderBoardMainChainTaskUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    OrderBoardComponent& board = Profile().OrderBoard();
    const bool claimable = board.CanClaimLoreTask();
    CompletedPanel->SetActive(claimable);
    // Without a current task the panel keeps its last texts; only CompletedPanel has been updated
    // by then.
    const OrderBoardConfig::LoreTask* task = board.GetCurrentLoreTask(true);
    if (!task) {
        return;
    }
    // A task without a character leaves the name and icon as they were.
    const Ref<LoreCharacterConfig>& character = claimable ? task->GetEndLevelCharacter() : task->Character;
    if (character) {
        CharacterName->SetText(character->GetName());
        CharacterIcon->SetSprite(character->Head);
    }
    GoalText->SetText(Localized(task->GoalText));
    LevelText->SetText(Format("{0}", board.GetCurrentLoreTaskLevelIndex(true)));
    Text->SetText(Localized(claimable ? task->EndLevelText : task->DescriptionText));
    Reward->Init(board.GetLoreTaskReward(*task));
}

void OrderBoardMainChainTaskUI::Claim() {
    OrderBoardComponent& board = Profile().OrderBoard();
    // The claim's own result decides: null means nothing was paid, and the player is told the next
    // lore level instead.
    const Ref<ReceivedRewards> received = board.ClaimLoreTaskReward();
    if (!received) {
        UI::ShowGlobalMessage(Localized("order_board_ui.lore_task_next_level", board.GetNextLoreLevel()));
        return;
    }
    HapticService::Haptic(UI::Config().Haptic.CollectOrderTask);
    // The panel is redrawn before the effects start; they need only the received list and this
    // panel's position.
    Refresh();
    UI::ShowSimpleFlyEffects(received->GetList(), GetTransform().Position());
}

void OrderBoardMainChainTaskUI::TellStory() {
    OrderBoardComponent& board = Profile().OrderBoard();
    const bool claimable = board.CanClaimLoreTask();
    const OrderBoardConfig::LoreTask* task = board.GetCurrentLoreTask(true);
    if (!task) {
        return;
    }
    const Ref<LoreCharacterConfig>& character = claimable ? task->GetEndLevelCharacter() : task->Character;
    const Ref<TutorialActions::Speech> speech = New<TutorialActions::Speech>();
    speech->Anchor = TutorialActions::Speech::Anchors::Center;
    // The speech gets the raw text key, and NameKey below likewise, where Refresh passes its texts
    // through Localized first.
    speech->Message = claimable ? task->EndLevelText : task->DescriptionText;
    if (character) {
        const Ref<TutorialActions::GenericSpeech> speaker = New<TutorialActions::GenericSpeech>();
        // The full figure is preferred; a character without one speaks with its head icon.
        speaker->Icon = character->Full ? character->Full : character->Head;
        speaker->NameKey = character->Name;
        speech->Actor = speaker;
    }
    HeroSpeechWindow::ShowSpeech(speech);
}

}
