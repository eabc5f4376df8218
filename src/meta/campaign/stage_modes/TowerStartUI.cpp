/*
 * Fills the tower's start screen from the profile's tower and keeps a small crowd of the floor's
 * enemies walking on it. RefreshUI is the centre: it rewrites the texts, rebuilds the crowd and
 * picks the panels, and it runs again after a claim or a skipped stage. Each frame WalkPreview
 * moves the crowd through UnitViews and UnitDirections, two lists paired by index that must grow
 * and empty together. StartLevel goes to the skip popup or on to the base screen's start, and
 * Claim takes the chest of a climbed tower.
 */
#include "meta/campaign/stage_modes/TowerStartUI.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/campaign/stage_modes/TowerFastCompleteUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

DESCRIBE(TowerStartUI, AlternativeModesStartUI) {
    FIELD(FastCompleteUI);
    FIELD(Caption).Optional();
    FIELD(WinDescription).Optional();
    FIELD(Attemps).Optional();
    FIELD(ProgressText).Optional();
    FIELD(Progress).Optional();
    FIELD(UnitsCount).Optional();
    FIELD(UnitPosition);
    FIELD(GamePanel).Optional();
    FIELD(RewardPanel).Optional();
    FIELD(BottomPanel).Optional();
    FIELD(ChestRewardsTooltip).Optional();
    FIELD(Speed).Optional();
    FIELD(Rect);
    FIELD(BossScale).Optional();
    FIELD(ElitesScale).Optional();
    FIELD(LeadeboardsUI).Optional();
    METHOD(Claim);
    METHOD(ShowLeaderboards);
}

namespace {

// Optional objects may be unset in the content, so an empty handle is passed over.
void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool Listed(const std::vector<EnemyConfigRef>& list, const EnemyConfigRef& enemy) {
    return std::find(list.begin(), list.end(), enemy) != list.end();
}

/// Adds the enemies in order, skipping empty and listed ones, while fewer than the count are listed.
void AddWhileRoom(std::vector<EnemyConfigRef>& list, const std::vector<EnemyConfigRef>& enemies, int count) {
    for (const EnemyConfigRef& enemy : enemies) {
        if (static_cast<int>(list.size()) >= count) {
            return;
        }
        if (enemy && !Listed(list, enemy)) {
            list.push_back(enemy);
        }
    }
}

// Rolls are pulled in from the borders: 0.05 becomes 0.2 and 0.95 becomes 0.8. In a box 100 wide
// an enemy so starts 20 to 80 from the left side. WalkPreview only moves a holder whose next place
// is strictly inside the box, so a start on the border could leave it stuck.
float RandomInBox() {
    return std::clamp(engine::Random::Value(), 0.2f, 0.8f);
}

}

// The one gate to the tower for this screen. A non-null result means that the profile and the
// tower's config are both there, so the callers use Config() without checking it again.
TowerComponent* TowerStartUI::Tower() const {
    return HasProfile() && Profile().Tower().Config() ? &Profile().Tower() : nullptr;
}

void TowerStartUI::RefreshUI() {
    AlternativeModesStartUI::RefreshUI();
    TowerComponent* tower = Tower();
    // Checked after the base refresh, so that nothing below touches a screen that was destroyed by
    // then.
    if (IsDestroyed() || !tower) {
        return;
    }
    RefreshTexts(*tower);
    RebuildPreview(*tower);
    // Floors count from 1 and the last one still has to be fought: with 10 floors, floor 10 shows
    // the game panels and only floor 11 shows the reward panel.
    const bool climbed = tower->Floor() > tower->Config()->Floors;
    ShowIf(GamePanel, !climbed);
    ShowIf(BottomPanel, !climbed);
    ShowIf(RewardPanel, climbed);
}

void TowerStartUI::RefreshTexts(TowerComponent& tower) {
    const int floors = tower.Config()->Floors;
    const bool climbed = tower.Floor() > floors;
    if (Caption) {
        Caption->SetText(tower.LevelCaption());
        // A climbed tower has no next floor to name, so its caption gives the stage alone and
        // replaces the one just set.
        if (climbed) {
            Caption->SetText(Localized("tower_ui.caption_with_index", tower.Stage()));
        }
    }
    // Reads the caption's text back, so it has to come after the caption is set. Without a caption
    // the description gets an empty name.
    if (WinDescription && climbed) {
        WinDescription->SetText(Localized("tower_ui.win_description", Caption ? Caption->GetText() : ""));
    }
    const int tickets = tower.GetTickets();
    // The first marks are lit, one for each ticket: 2 tickets light marks 0 and 1 of three.
    // Tickets beyond the number of marks are not shown.
    for (int index = 0; index < static_cast<int>(Attemps.size()); ++index) {
        ShowIf(Attemps[index], index < tickets);
    }
    // The current floor is not climbed yet, so floor 4 of 10 gives 3 on the bar and "3/10" in the
    // text. The bar's value is capped at the number of floors.
    const int climbedFloors = std::min(tower.Floor() - 1, floors);
    if (ProgressText) {
        ProgressText->SetText(std::to_string(tower.Floor() - 1) + "/" + std::to_string(floors));
    }
    if (Progress) {
        // The range goes first, so that the value is placed in this tower's range and not in the
        // one left from an earlier refresh.
        Progress->SetMinValue(0.0f);
        Progress->SetMaxValue(static_cast<float>(floors));
        Progress->SetValueWithoutNotify(static_cast<float>(climbedFloors));
    }
    if (ChestRewardsTooltip && tower.Config()->ChestReward) {
        ChestRewardsTooltip->SetTo({tower.Config()->ChestReward});
    }
}

// The order of the steps is the order of importance, since each step stops at the count. With a
// count of 5, preview enemy A, boss B, elites A and C and basic D, the list becomes A, B, C, D and
// then A again as filler. A spawn with no elites and no basic enemies has no filler, so its list
// may stay shorter than the count.
std::vector<EnemyConfigRef> TowerStartUI::EnemiesToShow(const SpawnConfig& spawn, int count) {
    std::vector<EnemyConfigRef> list;
    if (const EnemyConfigRef preview = spawn.GetEnemyForPreview(true)) {
        list.push_back(preview);
    }
    const EnemyConfigRef boss = spawn.TryGetBossConfig();
    if (boss && !Listed(list, boss) && static_cast<int>(list.size()) < count) {
        list.push_back(boss);
    }
    const std::vector<EnemyConfigRef> elites = spawn.GetEliteEnemies();
    const std::vector<EnemyConfigRef> basics = spawn.GetBasicEnemies();
    AddWhileRoom(list, elites, count);
    AddWhileRoom(list, basics, count);
    EnemyConfigRef filler;
    // Elites are looked through first, so a basic enemy becomes the filler only when there is no
    // usable elite. The boss is not a candidate and is not repeated.
    for (const std::vector<EnemyConfigRef>* kind : {&elites, &basics}) {
        for (const EnemyConfigRef& enemy : *kind) {
            if (!filler && enemy) {
                filler = enemy;
            }
        }
    }
    while (filler && static_cast<int>(list.size()) < count) {
        list.push_back(filler);
    }
    return list;
}

void TowerStartUI::RebuildPreview(TowerComponent& tower) {
    // The holder is also the template for the copies, so whatever stands in it is removed first;
    // otherwise each copy would bring it along.
    for (engine::Transform* child : UnitPosition->Children()) {
        Destroy(&child->GetSceneObject());
    }
    const Ref<ArenaConfig> arena = tower.GetArena();
    const Ref<SpawnConfig> spawn = arena ? arena->LoadMainSpawn() : nullptr;
    // Cleared before the spawn is checked, so that a floor without a spawn shows an empty box and
    // not the enemies of the previous floor.
    ClearPreview();
    if (!spawn) {
        return;
    }
    for (const EnemyConfigRef& enemy : EnemiesToShow(*spawn, UnitsCount)) {
        AddPreviewEnemy(enemy);
    }
}

// Each view stands in its own holder, so destroying the parent removes both. The two lists are
// emptied together to keep their indexes paired.
void TowerStartUI::ClearPreview() {
    for (const Handle<UnitView>& view : UnitViews) {
        if (view && view->GetTransform().Parent()) {
            Destroy(&view->GetTransform().Parent()->GetSceneObject());
        }
    }
    UnitViews.clear();
    UnitDirections.clear();
}

/// A holder copied from the template at a random place in the box, the enemy's view in it, walking a random way.
void TowerStartUI::AddPreviewEnemy(const EnemyConfigRef& enemy) {
    const Ref<EnemyConfig> config = enemy.Get();
    // Leaves before anything is created, so an enemy without a view adds to neither list.
    if (!config || !config->GetUnitView()) {
        return;
    }
    // The copy gets the template's own parent, because Rect is measured in that parent's space.
    const Handle<Transform> holder = Instantiate(UnitPosition, UnitPosition->Parent());
    holder->GetSceneObject().SetActive(true);
    holder->SetLocalPosition({Rect.X + Rect.Width * RandomInBox(), Rect.Y + Rect.Height * RandomInBox(), 0.0f});
    const Handle<UnitView> view = Instantiate(config->GetUnitView(), holder);
    // The view's own scale is multiplied by the factor of its class; enemies that are neither
    // elite nor boss keep it as it is. A view scale of 2 with an ElitesScale of 1.5 gives 3.
    float scale = config->GetViewScale();
    if (config->Type == EnemyClass::Elite) {
        scale *= ElitesScale;
    } else if (config->Type == EnemyClass::Boss) {
        scale *= BossScale;
    }
    view->GetTransform().SetLocalScale({scale, scale, scale});
    view->CollectTickables();
    // The roll is spread over a full turn, and the cosine and sine give a direction of length 1,
    // so the walking pace comes from the enemy's speed alone. A quarter turn walks straight along
    // Y.
    const float angle = engine::Random::Value() * 2.0f * std::numbers::pi_v<float>;
    UnitDirections.push_back(Vector2{std::cos(angle), std::sin(angle)} * config->GetSpeed(nullptr));
    UnitViews.push_back(view);
    // The views are not drawn by the canvas itself, so they take its sorting layer and an order
    // one higher to appear in front of it.
    if (const Handle<Canvas> canvas = Canvas::Of(*this)) {
        for (const Handle<Drawable>& drawable : view->GetComponentsInChildren<Drawable>()) {
            drawable->SortingLayer = canvas->SortingLayer;
            drawable->SortingOrder = canvas->SortingOrder + 1;
        }
    }
}

void TowerStartUI::EachFrame() {
    WalkPreview(Time::Delta());
}

/// Each enemy bounces off the sides of the box and faces the way it walks.
void TowerStartUI::WalkPreview(float delta) {
    for (size_t index = 0; index < UnitViews.size(); ++index) {
        const Handle<UnitView>& view = UnitViews[index];
        // A lost view is skipped and not erased, since erasing it from one list would shift the
        // pairing with the directions.
        if (!view || !view->GetTransform().Parent()) {
            continue;
        }
        Transform& holder = *view->GetTransform().Parent();
        Vector2& velocity = UnitDirections[index];
        const Vector3 position = holder.LocalPosition();
        const Vector3 next = position + Vector3{velocity.X, velocity.Y, 0.0f} * (delta * Speed);
        // A step that would reach a side is not taken; only the velocity turns. With a box from 0
        // to 100, an enemy at 98 with velocity 50, Speed 1 and a delta of 0.1 would land on 103,
        // so it stays at 98 with velocity -50 and goes to 93 on the next equal frame. In a corner
        // both parts turn at once.
        const bool hitSide = next.X <= Rect.X || next.X >= Rect.X + Rect.Width;
        const bool hitEdge = next.Y <= Rect.Y || next.Y >= Rect.Y + Rect.Height;
        if (hitSide) {
            velocity.X = -velocity.X;
        }
        if (hitEdge) {
            velocity.Y = -velocity.Y;
        }
        if (!hitSide && !hitEdge) {
            holder.SetLocalPosition(next);
        }
        const Vector3 scale = view->GetTransform().LocalScale();
        // The sign of X holds the facing from the last frame, so the absolute value is taken
        // before a new sign is set. Flipping the stored value instead would turn the enemy round
        // on each frame walked to the left.
        const float width = std::fabs(scale.X);
        view->GetTransform().SetLocalScale({velocity.X < 0.0f ? -width : width, scale.Y, scale.Z});
        // The view's tickables, collected when it was added, are driven from here with the same
        // delta as the walk.
        view->UpdateTickables(delta);
    }
}

void TowerStartUI::StartLevel() {
    TowerComponent* tower = Tower();
    if (!tower) {
        return;
    }
    // The start conditions come before the offer to skip, so a player who can't start gets the
    // message, if one is set, and no popup.
    if (!tower->CanStart()) {
        if (!CantStartMessage.empty()) {
            UI::ShowGlobalMessage(Localized(CantStartMessage));
        }
        return;
    }
    if (tower->CanFastCompleteStage()) {
        if (const Handle<TowerFastCompleteUI> popup = UI::ShowPopup(FastCompleteUI)) {
            // The popup may outlive this screen, so it gets a weak handle and the refresh is
            // dropped when the screen is gone.
            popup->SetTo([screen = Handle<TowerStartUI>(this)] {
                if (screen) {
                    screen->RefreshUI();
                }
            });
        }
        // Once skipping is possible, the battle is started from the popup and not from here.
        return;
    }
    AlternativeModesStartUI::StartLevel();
}

void TowerStartUI::Claim() {
    TowerComponent* tower = Tower();
    if (!tower) {
        return;
    }
    // The stage is completed before anything is shown. The screen refreshes only after the rewards
    // popup closes, and nothing happens when no rewards come back.
    const Ref<ReceivedRewards> received = tower->CompleteStage();
    if (!received) {
        return;
    }
    UI::ShowRewards(received.Get(), {}, [screen = Handle<TowerStartUI>(this)] {
        if (screen) {
            screen->RefreshUI();
        }
    });
}

void TowerStartUI::ShowLeaderboards() {
    Log::Error("The tower has no leaderboard");
}

std::string TowerStartUI::LeaderboardValueToSting(long long value) {
    return std::to_string(value);
}

}
