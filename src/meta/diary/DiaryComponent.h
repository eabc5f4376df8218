#pragma once

#include "meta/diary/DiaryConfig.h"
#include "meta/diary/DiaryRecordData.h"
#include "meta/menu/INotificationCondition.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <set>
#include <vector>

namespace game {

class ReceivedRewards;

/// The diary: a photo album of the story, a page for every lore or boss level passed and every teleport level won
/// whose story carries one, each collected once for the same reward; and a chain of goals, each asking for a number
/// of lore or boss levels passed, claimed one by one with the surplus carried over.
class DiaryComponent final : public ProfileComponentWithModel<DiaryComponent, DiaryConfig> {
public:
    enum class DiaryRecordType { MainChain = 0, TeleportLevel = 1 };

    /// A page, built when asked.
    struct DiaryRecord {
        int Level = 0;          ///< The campaign level; for a teleport page, the campaign level at its win.
        int TeleportLevel = 0;  ///< The teleport preset of a teleport page.
        DiaryRecordType Type = DiaryRecordType::MainChain;
        DiaryRecordData Data;
    };

    /// Saved under "Diary".
    class Model final : public ProfileComponentWithData::IData {
    public:
        struct GoalsData {
            int Index = 0;   ///< The current goal in the chain.
            int Level = -1;  ///< The campaign level up to which passed levels were counted; -1: never started.
            int Points = 0;  ///< Lore or boss levels counted and not yet spent.
        };

        std::set<int> CollectedLevels;
        std::set<int> TeleportLevelsCollected;
        GoalsData Goals;
        std::vector<int> CollectedLevelsValues;
        std::vector<int> CollectedTeleportLevelsValues;
    };

    static constexpr const char* Source = "Diary";
    static constexpr const char* GoalSource = "DiaryGoal";

    void Load() override;
    void BeforeSave() override;
    void GameStart() override;

    void CheckRecordLevels();
    bool HasLevelRecord(int level) const;
    /// By level; at one level the teleport pages come first.
    std::vector<DiaryRecord> GetUnlockedRecords();
    bool IsRecordCollected(const DiaryRecord& record) const;
    bool IsLevelRecordCollected(int level) const;
    bool IsTeleportRecordCollected(int index) const;
    Ref<ReceivedRewards> CollectRecord(const DiaryRecord& record);
    Ref<ReceivedRewards> CollectLevelRecord(int level);
    Ref<ReceivedRewards> CollectTeleportRecord(int index);
    /// A goal or a page waits to be collected.
    bool HasNotCollectedRecords();

    /// Counts the lore and boss levels passed since the last count, then tells whether the current goal is reached.
    bool IsGoalCompleted();
    const OrderBoardConfig::DiaryGoal* GetCurrentGoal() const;
    float GetCurrentGoalProgress() const;
    std::string GetCurrentGoalProgressText() const;
    Ref<ReceivedRewards> CollectGoalReward();
    int CountCompletedLoreLevelsUpTo(int endLevel) const;

private:
    void FirstStart();
    void CountPassedLevels();
    int CampaignLevel() const;
    /// The page of a teleport preset; none without a valid one.
    const DiaryRecordData* TeleportRecord(int index) const;
    const OrderBoardConfig* Goals() const;

    std::vector<int> _recordLevels;
    int _nextMainChainLevelToCheck = 1;
};

namespace NotificationConditions {

/// Met while the diary has a goal or a page to collect.
class DiaryNotification final : public INotificationCondition {
public:
    bool IsMet() override;
};

}

}
