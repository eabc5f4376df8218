#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/objects/loot/VirusLabLootEntry.h"
#include "modes/virus_lab/ui/hud/VirusLabLootIconUI.h"

#include <optional>
#include <vector>

namespace engine {
class SceneObject;
class Slider;
class Transform;
}

namespace game {

class Unit;
class VirusLabEnemyQuestMarkUI;
class VirusLabSpawnPoint;
struct Damage;

/// The bar over one enemy: its health for a moment after each hit, the loot it will drop, its quest mark and its gene
/// mark. Its spawn point makes it with the enemy and disposes and destroys it with the enemy. The health bars of
/// enemies that stand close stack: the lowest stays over its enemy and each one behind climbs above those it meets.
class VirusLabEnemyHud final : public Component {
public:
    Handle<engine::SceneObject> Holder;  ///< Shown while the bar is visible.
    Handle<engine::Slider> HealthSlider;
    Handle<engine::Transform> LootIconsRoot;
    Handle<VirusLabEnemyQuestMarkUI> QuestMark;  ///< May be none.
    Handle<engine::SceneObject> GeneMark;        ///< May be none.
    Handle<engine::Transform> ItemMarksRoot;
    float ShowTime = 1.5f;  ///< Seconds the bar stays after a hit.
    float HeightOffset = 0.0f;

    /// Binds the bar to an enemy; the loot, the coins and the point may each be none.
    void Init(const Handle<game::Unit>& unit, std::optional<VirusLabLootEntry> loot,
              std::optional<VirusLabCoinsLootEntry> coins, const Handle<VirusLabSpawnPoint>& point);
    void SetupLoot();
    void RefreshGeneMark();
    void Hide();
    void Dispose();

    /// How far each bar, given as a box in the world, rises so that none covers another: the lowest stays, and each
    /// one above it in turn climbs to `gap` over the bars already placed that it meets.
    static std::vector<float> StackRises(const std::vector<Rect>& bars, float gap);

private:
    void EachFrame() override;
    void EachLateFrame() override;
    static void StackShownBars();
    static std::vector<VirusLabEnemyHud*>& Shown();
    void Register();
    void Unregister();
    void WhenDestroyed() override;
    void AlignToUnit();
    void RefreshHealth();
    void OnDamageReceived(const Damage& damage);
    void OnHealthChanged(float change);

    BehavioursPoolList<VirusLabLootIconUI> LootIcons;
    BehavioursPoolList<VirusLabLootIconUI> ItemMarks;
    Handle<game::Unit> Unit;
    std::optional<VirusLabLootEntry> Loot;
    std::optional<VirusLabCoinsLootEntry> Coins;
    Handle<VirusLabSpawnPoint> Point;
    float ShowTimeLeft = 0.0f;
    bool _subscribed = false;
    bool _registered = false;
    Vector3 _holderPlace;  ///< The health bar's own place over the enemy, before it rises above its neighbours'.
};

}
