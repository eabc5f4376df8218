#pragma once

#include "core/assets/RootRefConfigAsset.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"

#include <string>

namespace game::Achievements {

/// A type that is its own record and counts every record of its class once.
template <class TSelf>
class CountsItself : public IAchievementType, public IAchievementData {
public:
    float GetChange(const IAchievementData& record) const override {
        return dynamic_cast<const TSelf*>(&record) ? 1.0f : 0.0f;
    }
};

/// The player renamed themselves.
class ChangeName final : public CountsItself<ChangeName> {};

/// The player picked another avatar.
class ChangeIcon final : public CountsItself<ChangeIcon> {};

/// A friend invitation came through.
class InviteFriend final : public CountsItself<InviteFriend> {};

/// A PvP battle was started.
class PvpPlayLevel final : public CountsItself<PvpPlayLevel> {};

/// An order-board task was collected.
class CompleteOrderBoardTask final : public CountsItself<CompleteOrderBoardTask> {};

/// An advertisement was watched for a task.
class WatchAds final : public CountsItself<WatchAds> {};

/// The battle pass was bought.
class BattlePassPurchase final : public CountsItself<BattlePassPurchase> {};

/// A lab improvement; no feature reports it.
class LabImprovment final : public CountsItself<LabImprovment> {};

/// The player joined or founded a clan, offered while they have none.
class EnterClan final : public CountsItself<EnterClan> {
public:
    bool IsVisible() const override;
};

/// Help given to clan members; also the record, with how much.
class ClanHelp final : public IAchievementType, public IAchievementData {
public:
    int Amount = 0;

    bool IsVisible() const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Battle-pass levels gained.
class BattlePassLevelUp final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        int Level = 0;
    };

    float GetChange(const IAchievementData& record) const override;
};

/// One VIP level bought; also the record, with the level's id.
class PurchaseVip final : public IAchievementType, public IAchievementData {
public:
    int Id = 0;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// An achievement completed by hand, by the reward that names it; also the record.
class ManualComplete final : public IAchievementType, public IAchievementData {
public:
    RootRefConfigAsset Achievement;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Gacha chests opened, of one id or of any when the id is empty; also the record.
class OpenGacha final : public IAchievementType, public IAchievementData {
public:
    std::string Id;
    int Amount = 0;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

}
