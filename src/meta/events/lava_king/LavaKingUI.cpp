/*
 * Drives a stage's screen, where each level has a layout of places for the crowd, the player and
 * the bonus icons. ShowStage opens the stage's own screen and either fills it with an animation or
 * draws the saved run at once. SetBattleResult starts a routine that first moves the run in
 * LavaKingComponent and then plays the difference between the old and new numbers. BotIconsCurrent
 * and BotIconsNext hold the faces of the current and the next level and are shared by routines
 * that last many frames, so the routines test their handles again after waiting.
 */
#include "meta/events/lava_king/LavaKingUI.h"

#include "core/components/layout/PositionsLayout.h"
#include "core/random/SystemRandom.h"
#include "core/services/HapticService.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/events/lava_king/LavaKingAvatar.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/events/lava_king/LavaKingEndUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/PriceConsumeType.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

DESCRIBE(LavaKingUI, Component) {
    FIELD(LavaKingEndUI);
    FIELD(CloseButton);
    FIELD(TapToContinue);
    FIELD(LockedPanel);
    FIELD(AvailablePanel);
    FIELD(DescriptionText);
    FIELD(LevelText);
    FIELD(TimerText);
    FIELD(PlayersText);
    FIELD(GemsText);
    FIELD(RewardItemIcon);
    FIELD(ContinuePrice);
    FIELD(Lives);
    FIELD(LevelsPositions);
    FIELD(PlayerIcon);
    FIELD(BotIconRef);
    FIELD(LevelBonusIconRef);
    FIELD(ActivateTime).Optional();
    FIELD(WinTime).Optional();
    FIELD(DelayPlayerJumpTime).Optional();
    FIELD(PlayerJumpTime).Optional();
    FIELD(BotJumpTime).Optional();
    FIELD(RewardTime).Optional();
    FIELD(LoseTime).Optional();
    FIELD(LoseLiveTime).Optional();
    FIELD(MoveTime).Optional();
    METHOD(BuyContinue);
    METHOD(Close);
}

namespace {

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, whereas the lround used for the
// counters gives 3 and 4.
int RoundHalfEven(float value) {
    return static_cast<int>(engine::Math::RoundToEven(value));
}

}

Handle<LavaKingUI> LavaKingUI::ShowStage(int stage, bool activation) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    const Ref<LavaKingConfig> config = profile ? profile->LavaKing().Config() : nullptr;
    // The index picks only which screen opens. The screen itself reads the run's active stage, so
    // callers pass the index of the stage the run is on.
    const LavaKingConfig::StageData* data = config ? config->GetStage(stage) : nullptr;
    if (!data || !data->UI) {
        return nullptr;
    }
    const Handle<SceneObject> screen = UI::ShowPopup(data->UI);
    const Handle<LavaKingUI> view = screen ? screen->GetComponent<LavaKingUI>() : nullptr;
    if (!view) {
        return nullptr;
    }
    if (activation) {
        view->ShowWithActivation();
    } else {
        view->ShowWithoutActivation();
    }
    return view;
}

// --- Creation -------------------------------------------------------------------------------------------------------

void LavaKingUI::WhenCreated() {
    const LavaKingComponent& king = Profile().LavaKing();
    if (king.Config() && king.Config()->ContinuePrice) {
        ContinuePrice->Init(*king.Config()->ContinuePrice);
    }
    // The seed depends on the run's day and lock time, so reopening the screen in the same state
    // draws the same sequence of faces instead of a new crowd.
    _random = New<SystemRandom>(king.Seed());
    TapToContinue->SetActive(false);
    // This icon and the bonus icon are templates to copy from. They stay hidden, which is why each
    // copy is switched on after it has been placed.
    BotIconRef->GetSceneObject().SetActive(false);
    LevelBonusIconRef->GetSceneObject().SetActive(false);
    const LavaKingConfig::StageData* stage = king.ActiveStageData();
    if (stage) {
        // An equipment stage shows the number of items here in place of gems.
        GemsText->SetText(std::to_string(stage->IsEquipmentStage() ? stage->EquipmentRewardAmount : stage->Gems));
        const Ref<EquipmentItemConfig> item = stage->IsEquipmentStage() ? king.CurrentStageEquipmentItem() : nullptr;
        RewardItemIcon->GetSceneObject().SetActive(static_cast<bool>(item));
        if (item) {
            RewardItemIcon->Init(EquipmentItemReward::Make(item, stage->EquipmentRewardAmount));
        }
        DescriptionText->SetText(Localized("lava_king_ui.short_description", stage->Levels()));
    }
    // Passing the present count as the earlier one means that no heart plays its loss on opening.
    RefreshHearts(king.Lives());
    UpdateTimer();
    CallRepeating(1.0f, 1.0f, &LavaKingUI::UpdateTimer);
}

void LavaKingUI::UpdateTimer() {
    const LavaKingComponent& king = Profile().LavaKing();
    // The finished text comes first, so a won stage shows no countdown; it counts only for a run
    // started today.
    if (king.IsActivated() && king.ActiveStageCompleted()) {
        TimerText->SetText(Localized("lava_king.finished"));
    } else if (king.IsAvailable()) {
        TimerText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(LavaKingComponent::RemainTime()));
    } else {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(king.LivesRestoreTimeLeft()));
    }
}

// Opening the run does not switch the tap hint on; that is left to the code that knows whether an
// animation or a prize comes next.
void LavaKingUI::RefreshPanels() {
    const bool open = Profile().LavaKing().IsAvailable();
    LockedPanel->SetActive(!open);
    AvailablePanel->SetActive(open);
    // Out of lives, no battle climbs until the continue is bought: the locked panel says so instead.
    if (!open) {
        TapToContinue->SetActive(false);
    }
}

// With lives going from 3 to 2, hearts 0 and 1 stay full, heart 2 plays its loss, and hearts that
// were empty before are just drawn empty. When no run was started today, all are drawn full.
void LavaKingUI::RefreshHearts(int livesBefore) {
    const LavaKingComponent& king = Profile().LavaKing();
    for (size_t i = 0; i < Lives.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool full = !king.IsActivated() || index < king.Lives();
        if (!full && index < livesBefore) {
            Lives[i]->Lose();
        } else {
            Lives[i]->SetFull(full);
        }
    }
}

void LavaKingUI::SetPlayersText(int players) {
    PlayersText->SetText(engine::Format("{0}/{1}", players, Profile().LavaKing().StartPlayers()));
}

// A level past the end gives the last layout, so the layouts of a level and of the next one can be
// the same object. ShowWithoutActivation compares the two for that reason.
Handle<PositionsLayout> LavaKingUI::LayoutAt(int level) const {
    if (LevelsPositions.empty()) {
        return nullptr;
    }
    return LevelsPositions[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(LevelsPositions.size()) - 1))];
}

// A range of 0 or less gives 0 without a draw, so the seeded sequence does not advance.
int LavaKingUI::RandomInt(int maxExclusive) {
    return maxExclusive > 0 ? _random->NextInt(maxExclusive) : 0;
}

// Callers pass the layout's last place, which the crowd leaves free for the player.
void LavaKingUI::PlacePlayer(Handle<PositionsLayout> layout, int positionIndex) {
    if (!layout) {
        return;
    }
    // Places are given in the layout's own space, so the parent has to change before the position
    // is set.
    PlayerIcon->GetTransform().SetParent(&layout->GetTransform(), engine::Keep::LocalPlacement);
    PlayerIcon->GetTransform().SetLocalPosition(layout->GetPosition(positionIndex));
    PlayerIcon->GetSceneObject().SetActive(true);
    PlayerIcon->SetIcon(Profile().Avatar().Icon());
}

void LavaKingUI::ClearBots() {
    for (const Handle<LavaKingAvatar>& bot : BotIconsCurrent) {
        if (bot) {
            Destroy(&bot->GetSceneObject());
        }
    }
    for (const Handle<LavaKingAvatar>& bot : BotIconsNext) {
        if (bot) {
            Destroy(&bot->GetSceneObject());
        }
    }
    // The lists must be emptied as well as the faces destroyed, because CountFaces reads them to
    // find the place of the next face.
    BotIconsCurrent.clear();
    BotIconsNext.clear();
}

// The caller has to put the returned face into one of the two lists before asking for another, or
// CountFaces would give both the same place.
Handle<LavaKingAvatar> LavaKingUI::CreateBot(Handle<PositionsLayout> parent) {
    const Handle<LavaKingAvatar> bot = Instantiate(BotIconRef, &parent->GetTransform());
    // The layout places nothing by itself: a new face takes the first place after the faces already there.
    bot->GetTransform().SetLocalPosition(parent->GetPosition(CountFaces(parent)));
    const std::vector<int32_t> avatars = Profile().Avatar().GetAvailableAvatars();
    const int32_t avatar =
        avatars.empty() ? 0 : avatars[static_cast<size_t>(RandomInt(static_cast<int>(avatars.size())))];
    bot->SetIcon(avatar + 1000 * RandomInt(4));
    bot->GetSceneObject().SetActive(true);
    return bot;
}

// The parent, not the list, tells where a face stands: one already listed for the next level keeps
// its old parent until its delayed move begins. That is why both lists are searched for either
// layout. The player's icon is not counted.
int LavaKingUI::CountFaces(Handle<PositionsLayout> layout) const {
    int faces = 0;
    for (const Handle<LavaKingAvatar>& bot : BotIconsCurrent) {
        faces += bot && bot->GetSceneObject().IsActiveSelf() && bot->GetTransform().Parent() == &layout->GetTransform()
                     ? 1
                     : 0;
    }
    for (const Handle<LavaKingAvatar>& bot : BotIconsNext) {
        faces += bot && bot->GetSceneObject().IsActiveSelf() && bot->GetTransform().Parent() == &layout->GetTransform()
                     ? 1
                     : 0;
    }
    return faces;
}

void LavaKingUI::CreateLevelBonusIcons() {
    // Old icons go first, so that building the set again does not leave doubles on the layouts.
    for (auto& [level, icon] : LevelBonusIcons) {
        if (icon) {
            Destroy(&icon->GetSceneObject());
        }
    }
    LevelBonusIcons.clear();
    const LavaKingComponent& king = Profile().LavaKing();
    const LavaKingConfig::StageData* stage = king.ActiveStageData();
    if (!stage) {
        return;
    }
    for (const LavaKingConfig::LevelBonusReward& bonus : stage->LevelBonuses) {
        const Handle<PositionsLayout> layout = LayoutAt(bonus.Level);
        // At level 3, bonuses for levels 1 to 3 are behind the player and get no icon, while one
        // for level 4 does.
        if (!bonus.Reward || bonus.Level <= king.Level() || !layout) {
            continue;
        }
        const Handle<ItemIconUI> icon = Instantiate(LevelBonusIconRef, &layout->GetTransform());
        icon->GetTransform().SetLocalPosition(layout->RewardPosition);
        icon->Init(bonus.Reward);
        icon->GetSceneObject().SetActive(true);
        // Stored by level, so that CollectLevelBonus can find the icon of the level just reached.
        LevelBonusIcons[bonus.Level] = icon;
    }
}

void LavaKingUI::CollectLevelBonus(Ref<ReceivedRewards> rewards) {
    const int level = Profile().LavaKing().Level();
    const auto found = LevelBonusIcons.find(level);
    const Handle<ItemIconUI> icon = found != LevelBonusIcons.end() ? found->second : nullptr;
    // The rewards were granted earlier and this only shows them. The flight is started before the
    // icon is destroyed, as it takes the icon's transform as its origin.
    UI::ShowFlyEffects(rewards.Get(),
                       icon ? Handle<engine::Transform>(&icon->GetTransform()) : Handle<engine::Transform>{});
    if (icon) {
        Destroy(&icon->GetSceneObject());
        LevelBonusIcons.erase(level);
    }
}

// --- Showing the stage ----------------------------------------------------------------------------------------------

void LavaKingUI::ShowWithoutActivation() {
    const LavaKingComponent& king = Profile().LavaKing();
    RefreshPanels();
    ClearBots();
    // A locked run draws no crowd and does not place the player; the level and player texts are
    // left as they are.
    if (king.IsAvailable()) {
        const LavaKingConfig::StageData* stage = king.ActiveStageData();
        LevelText->SetText(engine::Format("{0}/{1}", king.Level(), stage ? stage->Levels() : 0));
        SetPlayersText(king.Players());
        const Handle<PositionsLayout> current = LayoutAt(king.Level());
        const Handle<PositionsLayout> next = LayoutAt(king.Level() + 1);
        if (current) {
            // One place is kept for the player: 20 places and 100 competitors give 19 bots, and 8
            // competitors give 7.
            const int bots = std::min(current->PositionsCount(), king.Players()) - 1;
            for (int i = 0; i < bots; ++i) {
                BotIconsCurrent.push_back(CreateBot(current));
            }
        }
        // Kept at 1 or more because the share below divides by it.
        const int lives = king.Config() ? std::max(king.Config()->Lives, 1) : 1;
        const LavaKingComponent::LevelPlayersState state =
            king.GetLevelPlayersState(king.Stage(), king.Level(), king.DeathsAtCurrentLevel());
        if (next && next != current && king.DeathsAtCurrentLevel() > 0) {
            // This repeats the formula of LoseRoutine, so reopening the screen shows the faces
            // that lost battles already sent ahead. One death out of 3 lives with 10 places on the
            // next level gives 1/3 of 9, so 3 faces, or fewer if fewer competitors are there.
            const float share = static_cast<float>(king.DeathsAtCurrentLevel()) / static_cast<float>(lives);
            const int bots =
                std::min(state.NextLevelPlayers, RoundHalfEven(share * static_cast<float>(next->PositionsCount() - 1)));
            for (int i = 0; i < bots; ++i) {
                BotIconsNext.push_back(CreateBot(next));
            }
        }
        PlacePlayer(current, current ? current->PositionsCount() - 1 : 0);
    }
    CreateLevelBonusIcons();
    UpdateTimer();
}

void LavaKingUI::ShowWithActivation() {
    const LavaKingComponent& king = Profile().LavaKing();
    RefreshPanels();
    RefreshHearts(king.Lives());
    UpdateTimer();
    const LavaKingConfig::StageData* stage = king.ActiveStageData();
    LevelText->SetText(engine::Format("{0}/{1}", king.Level(), stage ? stage->Levels() : 0));
    CreateLevelBonusIcons();
    ClearBots();
    // The player stays hidden until the crowd is complete; the routine places the icon at its end.
    PlayerIcon->GetSceneObject().SetActive(false);
    // Raised before the routine starts, so that a WinRoutine begun at once already sees it and
    // waits.
    ActivateRoutine = true;
    StartRoutine(ActivationRoutine(this));
}

// Fills the level while the counter climbs to the full crowd. It runs on the handle, because the
// screen can be closed during any of the frames it waits.
Routine LavaKingUI::ActivationRoutine(Handle<LavaKingUI> view) {
    view->TapToContinue->SetActive(true);
    const LavaKingComponent& king = view->Profile().LavaKing();
    const int players = king.Players();
    const Handle<PositionsLayout> layout = view->LayoutAt(king.Level());
    const int bots = layout ? std::min(layout->PositionsCount(), players) - 1 : 0;
    float elapsed = 0.0f;
    while (elapsed < view->ActivateTime) {
        const float t = std::clamp(elapsed / view->ActivateTime, 0.0f, 1.0f);
        view->SetPlayersText(static_cast<int>(std::lround(t * static_cast<float>(players))));
        // Faces keep pace with the counter: halfway through, 19 bots and 100 competitors give 9
        // faces and the text 50. The inner loop adds several at once when a slow frame has skipped
        // ahead.
        while (layout &&
               static_cast<int>(view->BotIconsCurrent.size()) < static_cast<int>(t * static_cast<float>(bots))) {
            view->BotIconsCurrent.push_back(view->CreateBot(layout));
        }
        co_yield NextFrame;
        if (!view) {
            co_return;
        }
        // Unscaled time keeps the animation moving when game time is slowed or stopped.
        elapsed += Time::UnscaledDelta();
    }
    // The loop above ends before its share reaches 1, so the remaining faces are made here. With
    // an ActivateTime of 0 the loop is skipped and the whole crowd appears at once.
    while (layout && static_cast<int>(view->BotIconsCurrent.size()) < bots) {
        view->BotIconsCurrent.push_back(view->CreateBot(layout));
    }
    view->SetPlayersText(players);
    view->PlacePlayer(layout, layout ? layout->PositionsCount() - 1 : 0);
    // Lowered last: WinRoutine waits for it and then reads BotIconsCurrent, which has to be
    // complete by then.
    view->ActivateRoutine = false;
}

void LavaKingUI::OpenInMenu() {
    TapToContinue->SetActive(true);
}

// --- Battle results -------------------------------------------------------------------------------------------------

void LavaKingUI::SetBattleResult(bool win) {
    // A win leaves the tap hint to its routine, which knows whether a prize popup follows. A loss
    // shows it at once, and RefreshPanels takes it away again if that was the last life.
    if (win) {
        StartRoutine(WinRoutine(this));
    } else {
        TapToContinue->SetActive(true);
        StartRoutine(LoseRoutine(this));
    }
}

// Runs as a routine of its own beside the moving faces. From 100 to 60, the text reads 80 halfway.
Routine LavaKingUI::CountPlayers(Handle<LavaKingUI> view, int from, int to, float delay, float duration) {
    co_yield WaitRealSeconds(delay);
    float elapsed = 0.0f;
    while (view && elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        view->SetPlayersText(
            static_cast<int>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t))));
        co_yield NextFrame;
        elapsed += Time::UnscaledDelta();
    }
    if (view) {
        // The loop stops short of the full share, so the final number is written outright; a
        // duration of 0 comes straight here after the delay.
        view->SetPlayersText(to);
    }
}

// Advances the run and then splits the faces on screen into those that climb with the player and
// those that fall. The screen shows only a sample of the crowd, so the face counts are worked out
// apart from the competitor counts.
Routine LavaKingUI::WinRoutine(Handle<LavaKingUI> view) {
    // Closing is held back until it is known whether the stage is won. If it is, the button stays
    // hidden and the end popup closes this screen instead.
    view->CloseButton->GetSceneObject().SetActive(false);
    while (view && view->ActivateRoutine) {
        co_yield NextFrame;
    }
    if (!view) {
        co_return;
    }
    LavaKingComponent& king = view->Profile().LavaKing();
    // Read before Win, since afterwards the component knows only the new crowd and level.
    const int playersBefore = king.Players();
    const int oldLevel = king.Level();
    king.Win();
    const LavaKingConfig::StageData* stage = king.ActiveStageData();
    view->LevelText->SetText(engine::Format("{0}/{1}", king.Level(), stage ? stage->Levels() : 0));
    const Handle<PositionsLayout> oldLayout = view->LayoutAt(oldLevel);
    const Handle<PositionsLayout> newLayout = view->LayoutAt(king.Level());
    // The player is one of those still in, so at most Players() - 1 bots climb: with 60 left and
    // 19 faces on screen, all 19 do.
    int moving = std::max(0, std::min(king.Players() - 1, static_cast<int>(view->BotIconsCurrent.size())));
    if (moving >= static_cast<int>(view->BotIconsCurrent.size()) && oldLayout) {
        // Some must stay behind to fall.
        const int lost = playersBefore - king.Players();
        // With 19 faces and 40 competitors lost, min(40, 9) + 1 makes 10 new faces. They are
        // appended, so they land in the falling part of the split further down.
        const int extra = std::min(lost, static_cast<int>(view->BotIconsCurrent.size()) / 2) + 1;
        for (int i = 0; i < extra; ++i) {
            view->BotIconsCurrent.push_back(view->CreateBot(oldLayout));
        }
    }
    if (newLayout) {
        // The new layout's last place is kept for the player.
        moving = std::min(moving, newLayout->PositionsCount() - 1);
    }
    Ref<ReceivedRewards> prize;
    // This and the number of winners are read before CompleteLavaKing, which moves the run on to
    // the next stage.
    const bool stageWon = king.ActiveStageCompleted();
    const int winnersLeft = king.Players();
    if (stageWon) {
        prize = king.CompleteLavaKing();
    } else {
        view->CloseButton->GetSceneObject().SetActive(true);
    }
    view->TapToContinue->SetActive(!prize);
    // Granted before any further wait, as the prize is, so closing the screen during the animation
    // costs only the picture. The icon's flight waits until the player has landed.
    const Ref<ReceivedRewards> bonus = king.CheckAndCollectLevelBonus();
    if (bonus) {
        co_yield WaitRealSeconds(view->DelayPlayerJumpTime);
        if (!view) {
            co_return;
        }
    }
    // The first faces pass and the rest fall, so 29 faces with 19 moving split into 19 and 10. The
    // count never exceeds the list's size, which keeps both ranges valid.
    std::vector<Handle<LavaKingAvatar>> passing(view->BotIconsCurrent.begin(), view->BotIconsCurrent.begin() + moving);
    std::vector<Handle<LavaKingAvatar>> falling(view->BotIconsCurrent.begin() + moving, view->BotIconsCurrent.end());
    for (int i = 0; i < moving; ++i) {
        // Spreads the jumps over WinTime: with a WinTime of 1 and 4 faces, they start 0, 0.25, 0.5
        // and 0.75 seconds after PlayerJumpTime.
        const float delay =
            view->PlayerJumpTime + view->WinTime * static_cast<float>(i) / static_cast<float>(std::max(moving, 1));
        view->MoveIcon(passing[static_cast<size_t>(i)], i, newLayout, false, delay, false, {});
    }
    const int lastPosition = newLayout ? newLayout->PositionsCount() - 1 : 0;
    // The player leads without a delay. The bonus flies from the completion call, which captures
    // the handle because the screen may be gone when the jump ends.
    view->MoveIcon(view->PlayerIcon, lastPosition, newLayout, false, 0.0f, true, [view, bonus] {
        if (view && bonus) {
            view->CollectLevelBonus(bonus);
        }
    });
    view->StartRoutine(CountPlayers(view, playersBefore, winnersLeft, view->PlayerJumpTime, view->WinTime));
    co_yield WaitRealSeconds(view->BotJumpTime);
    if (!view) {
        co_return;
    }
    for (const Handle<LavaKingAvatar>& bot : falling) {
        if (bot) {
            bot->Play(true);
        }
    }
    // The faces that passed are the current crowd from here on; the fallen ones leave the list, so
    // CountFaces no longer gives them a place.
    view->BotIconsCurrent = passing;
    view->BotIconsNext.clear();
    co_yield WaitRealSeconds(view->WinTime + view->PlayerJumpTime);
    if (!view || !prize) {
        co_return;
    }
    co_yield WaitRealSeconds(view->RewardTime);
    if (view) {
        // The player is one of the winners and is left out of the number of others.
        view->ShowEndPopup(prize, winnersLeft - 1);
    }
}

void LavaKingUI::ShowEndPopup(Ref<ReceivedRewards> prize, int otherWinners) {
    // Inside this class the plain name is the field that holds the popup to show, so the popup's
    // type has to be written with its namespace.
    const Handle<game::LavaKingEndUI> popup = UI::ShowPopup(LavaKingEndUI);
    if (!popup) {
        return;
    }
    popup->Init(prize, otherWinners, [self = Handle<LavaKingUI>(this)] {
        // The profile is fetched before this screen closes and is all that the rest of the
        // callback uses, so opening the next stage does not depend on self.
        const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
        if (self) {
            self->Close();
        }
        if (!profile) {
            return;
        }
        const LavaKingComponent& king = profile->LavaKing();
        // The run already stands on the next stage, so its saved index opens the right screen. A
        // finished run, a locked one or one from an earlier day opens nothing.
        if (king.IsActivated() && king.IsAvailable() && !king.FullyCompleted()) {
            ShowStage(king.Stage(), true);
        }
    });
}

// Takes the life first and then plays one of two endings: with lives left, part of the crowd moves
// ahead and part falls; after the last life, the player falls too and the locked panel appears.
Routine LavaKingUI::LoseRoutine(Handle<LavaKingUI> view) {
    co_yield NextFrame;
    if (!view) {
        co_return;
    }
    LavaKingComponent& king = view->Profile().LavaKing();
    // Both numbers are read before Lose: RefreshHearts needs the old count to find the heart to
    // break, and the counter starts from the old crowd.
    const int livesBefore = king.Lives();
    const int totalBefore = king.Players();
    king.Lose();
    view->RefreshHearts(livesBefore);
    co_yield WaitRealSeconds(view->LoseLiveTime);
    if (!view) {
        co_return;
    }
    const Handle<PositionsLayout> current = view->LayoutAt(king.Level());
    const Handle<PositionsLayout> next = view->LayoutAt(king.Level() + 1);
    if (king.IsAvailable()) {
        view->StartRoutine(CountPlayers(view, totalBefore, king.Players(), 0.0f, view->LoseTime));
        co_yield WaitRealSeconds(1.0f);
        if (!view) {
            co_return;
        }
        const LavaKingComponent::LevelPlayersState state =
            king.GetLevelPlayersState(king.Stage(), king.Level(), king.DeathsAtCurrentLevel());
        // As many faces stand on the next level as the share of lives lost fills of its places.
        const int lives = king.Config() ? std::max(king.Config()->Lives, 1) : 1;
        const float share = static_cast<float>(king.DeathsAtCurrentLevel()) / static_cast<float>(lives);
        const int nextSlots = next ? std::max(next->PositionsCount() - 1, 0) : 0;
        // Two deaths out of 3 lives with 9 free places put 6 faces on the next level. If 3 stand
        // there from the earlier loss, only 3 more jump.
        const int shown = std::min(state.NextLevelPlayers, RoundHalfEven(share * static_cast<float>(nextSlots)));
        const int jumping = std::max(0, std::min(shown, static_cast<int>(view->BotIconsCurrent.size())) -
                                            static_cast<int>(view->BotIconsNext.size()));
        const int positions = current ? current->PositionsCount() : 0;
        const int lost = totalBefore - king.Players();
        // At most half of the layout's places are seen to fall, and no more than the competitors
        // really lost.
        int failing = std::min(positions / 2, lost);
        // Tops the sample up so that a face remains after the show: 3 jumping and 5 falling need
        // 9.
        while (current && static_cast<int>(view->BotIconsCurrent.size()) < jumping + failing + 1) {
            view->BotIconsCurrent.push_back(view->CreateBot(current));
        }
        // This lowers the number only when there was no layout to make more faces on.
        failing = std::min(failing, static_cast<int>(view->BotIconsCurrent.size()) - jumping);
        for (int i = 0; i < jumping; ++i) {
            const Handle<LavaKingAvatar> bot = view->BotIconsCurrent.back();
            view->BotIconsCurrent.pop_back();
            // The target place is the size of the next level's list, which grows right after this
            // call. CountFaces would not do here, since a delayed face has not changed its parent
            // yet.
            view->MoveIcon(bot, static_cast<int>(view->BotIconsNext.size()), next, false,
                           view->LoseTime * static_cast<float>(i) / static_cast<float>(std::max(jumping, 1)), false,
                           {});
            view->BotIconsNext.push_back(bot);
        }
        co_yield WaitRealSeconds(view->LoseTime);
        for (int i = 0; view && i < failing && !view->BotIconsCurrent.empty(); ++i) {
            const Handle<LavaKingAvatar> bot = view->BotIconsCurrent.back();
            view->BotIconsCurrent.pop_back();
            if (bot) {
                bot->Play(true);
            }
        }
        co_return;
    }
    // The last life went: the crowd that passes moves on, everyone else falls.
    const int passed = king.Players();
    view->StartRoutine(CountPlayers(view, totalBefore, passed, 0.0f, view->LoseTime));
    const int nextSlots = next ? std::max(next->PositionsCount() - 1, 0) : 0;
    // Bounded by the crowd that passed, the free places and the faces at hand: min(59, 9, 12) with
    // 6 already ahead leaves 3 to jump.
    const int jumping = std::max(0, std::min({passed - 1, nextSlots, static_cast<int>(view->BotIconsCurrent.size())}) -
                                        static_cast<int>(view->BotIconsNext.size()));
    for (int i = 0; i < jumping; ++i) {
        const Handle<LavaKingAvatar> bot = view->BotIconsCurrent.back();
        view->BotIconsCurrent.pop_back();
        view->MoveIcon(bot, static_cast<int>(view->BotIconsNext.size()), next, false,
                       view->LoseTime * static_cast<float>(i) / static_cast<float>(std::max(jumping, 1)), false, {});
        view->BotIconsNext.push_back(bot);
    }
    co_yield WaitRealSeconds(view->LoseTime);
    if (!view) {
        co_return;
    }
    HapticService::Haptic(UI::Config().Haptic.LavaKingIconJump);
    view->PlayerIcon->Play(true);
    for (const Handle<LavaKingAvatar>& bot : view->BotIconsCurrent) {
        if (bot) {
            bot->Play(true);
        }
    }
    view->BotIconsCurrent.clear();
    // The panels switch only after the fall has begun, and the timer is refreshed at once so that
    // it shows the continue offer without waiting for its next tick.
    view->RefreshPanels();
    view->UpdateTimer();
}

// --- Moving faces ---------------------------------------------------------------------------------------------------

void LavaKingUI::MoveIcon(Handle<LavaKingAvatar> icon, int positionIndex, Handle<PositionsLayout> layout, bool lose,
                          float delay, bool haptic, Completion onComplete) {
    // Without a face or a layout nothing starts and onComplete is not called.
    if (!icon || !layout) {
        return;
    }
    StartRoutine(MoveRoutine(this, icon, positionIndex, layout, lose, delay, haptic, std::move(onComplete)));
}

Routine LavaKingUI::MoveRoutine(Handle<LavaKingUI> view, Handle<LavaKingAvatar> icon, int positionIndex,
                                Handle<PositionsLayout> layout, bool lose, float delay, bool haptic,
                                Completion onComplete) {
    if (delay > 0.0f) {
        co_yield WaitRealSeconds(delay);
    }
    if (!view || !icon || !layout) {
        co_return;
    }
    // This reference is used across waits, so the face's handle is tested again before each later
    // use.
    engine::Transform& transform = icon->GetTransform();
    // The face keeps its place on screen as it changes level, then slides to its new one.
    transform.SetParent(&layout->GetTransform(), engine::Keep::WorldPlacement);
    // Read after the change of parent, so that both ends of the slide are in the new layout's
    // space.
    const Vector3 from = transform.LocalPosition();
    const Vector3 to = layout->GetPosition(positionIndex);
    icon->Play(lose);
    if (haptic) {
        HapticService::Haptic(UI::Config().Haptic.LavaKingIconJump);
    }
    float elapsed = 0.0f;
    const float duration = view->MoveTime;
    while (icon && elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Half a sine wave lifts the face off the straight line: 0 at the start, 40 at the middle
        // and back to 0 at the end.
        const float hop = std::sin(t * 3.14159265f) * 40.0f;
        transform.SetLocalPosition(Vector3::Lerp(from, to, t) + Vector3(0.0f, hop, 0.0f));
        co_yield NextFrame;
        elapsed += Time::UnscaledDelta();
    }
    if (icon) {
        // The loop ends before the full share is reached, so the exact place is set here.
        transform.SetLocalPosition(to);
    }
    // This runs even if the face vanished during the slide, so a callback has to test its own
    // handles.
    if (onComplete) {
        onComplete();
    }
}

// --- Continue -------------------------------------------------------------------------------------------------------

void LavaKingUI::PayForContinue(Completion onPaid) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    const Ref<LavaKingConfig> config = profile ? profile->LavaKing().Config() : nullptr;
    // Without a price nothing can be bought, and onPaid is not called.
    if (!config || !config->ContinuePrice) {
        return;
    }
    config->ContinuePrice->Consume("LavaKing", [onPaid = std::move(onPaid)](PriceConsumeType paid) {
        // None means that nothing was paid, so the lives stay as they are.
        if (paid != PriceConsumeType::None && onPaid) {
            onPaid();
        }
    });
}

// Shared by the start screen and the stage screen once the price is paid. It needs a current
// player.
void LavaKingUI::ContinueInNewScreen(Handle<SceneObject> screen) {
    LavaKingComponent& king = IGetCurrentPlayer::Profile()->LavaKing();
    // The run has to be open again before the new screen is made, because that screen reads the
    // lives and the lock as it is set up. The component belongs to the profile, so the reference
    // does not hang on the screen closed in between.
    king.BuyContinue();
    UI::ClosePopup(screen);
    ShowStage(king.Stage(), true);
}

void LavaKingUI::BuyContinue() {
    // The screen is held by a handle, since the answer to a payment may come after it has closed.
    PayForContinue([self = Handle<LavaKingUI>(this)] {
        if (self) {
            self->CompleteBuyContinue();
        }
    });
}

void LavaKingUI::CompleteBuyContinue() {
    ContinueInNewScreen(&GetSceneObject());
}

void LavaKingUI::Close() {
    UI::ClosePopup(&GetSceneObject());
}

}
