/*
 * Decides how social, clan, purchase and gacha events move achievements, and when the clan ones
 * are shown. Most classes here are their own record, so the same class is both the configured
 * achievement and the event passed to GetChange; in that call, this holds what is wanted and the
 * record what happened. The plain ones inherit their counting from CountsItself, and the rest add
 * an amount or a filter. Types with a filter also override IsEqual, so that two of them with
 * different targets stay distinct.
 */
#include "meta/quests/achievements/SocialAchievements.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementRecordCast.h"

namespace game {

DESCRIBE(Achievements::ChangeName, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ChangeIcon, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::InviteFriend, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::PvpPlayLevel, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::CompleteOrderBoardTask, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::WatchAds, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::BattlePassPurchase, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::LabImprovment, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::EnterClan, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::ClanHelp, IAchievementType, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::BattlePassLevelUp, IAchievementType) {}
DESCRIBE(Achievements::BattlePassLevelUp::Data, IAchievementData) {
    FIELD(Level);
}
DESCRIBE(Achievements::PurchaseVip, IAchievementType, IAchievementData) {
    FIELD(Id);
}
DESCRIBE(Achievements::ManualComplete, IAchievementType, IAchievementData) {
    FIELD(Achievement);
}
DESCRIBE(Achievements::OpenGacha, IAchievementType, IAchievementData) {
    FIELD(Id);
    FIELD(Amount);
}

namespace Achievements {

namespace {

// Without a current profile the answer is false, so EnterClan is then visible and ClanHelp hidden.
// The two conditions are exact opposites, and one of the pair is visible at any time.
bool PlayerHasClan() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Clan().HasClan();
}

}

bool EnterClan::IsVisible() const {
    return !PlayerHasClan();
}

bool ClanHelp::IsVisible() const {
    return PlayerHasClan();
}

float ClanHelp::GetChange(const IAchievementData& record) const {
    const auto* help = RecordAs<ClanHelp>(record);
    return help ? static_cast<float>(help->Amount) : 0.0f;
}

// Looks for the nested Data, as BattlePassLevelUp is not a record itself. The Level it carries is
// not read here.
float BattlePassLevelUp::GetChange(const IAchievementData& record) const {
    return OneFor<Data>(record);
}

bool PurchaseVip::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<PurchaseVip>(other);
    return same && same->Id == Id;
}

// The id must match exactly: an achievement for Id 3 gets 0 from a purchase of level 4.
float PurchaseVip::GetChange(const IAchievementData& record) const {
    const auto* bought = RecordAs<PurchaseVip>(record);
    return bought && bought->Id == Id ? 1.0f : 0.0f;
}

bool ManualComplete::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<ManualComplete>(other);
    return same && same->Achievement.Ref == Achievement.Ref;
}

float ManualComplete::GetChange(const IAchievementData& record) const {
    const auto* completed = RecordAs<ManualComplete>(record);
    return completed && completed->Achievement.Ref == Achievement.Ref ? 1.0f : 0.0f;
}

// Compares the ids literally, so a type with an empty Id equals only another with an empty Id,
// even though GetChange lets it count every chest. Amount is left out, since it matters only in
// the record.
bool OpenGacha::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<OpenGacha>(other);
    return same && same->Id == Id;
}

float OpenGacha::GetChange(const IAchievementData& record) const {
    const auto* opened = RecordAs<OpenGacha>(record);
    // An empty Id skips the comparison and accepts any chest. The change comes from the record's
    // Amount, so one record of 10 opened chests adds 10.
    if (!opened || (!Id.empty() && opened->Id != Id)) {
        return 0.0f;
    }
    return static_cast<float>(opened->Amount);
}

}

}
