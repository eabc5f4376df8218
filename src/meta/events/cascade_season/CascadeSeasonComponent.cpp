/*
 * Closes a player's leaderboard record once its season is no longer the one the event clock
 * reports, and reopens it for the running season. CompleteSeason compares the record's index with
 * AvailableNum, has AddCompleteSeasonMail describe the finished record in a mail, files it in the
 * hall of fame, and clears it last, because both of those steps read the old values.
 */
#include "meta/events/cascade_season/CascadeSeasonComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/leagues/LeagueMailRewards.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/server_client/ShardSeasons.h"

#include <cstdlib>

namespace game {

DESCRIBE(CascadeSeasonComponent::Model, EventActiveByTimeModel) {
    FIELD(MailIndex);
}

PROFILE_COMPONENT_WITH_MODEL(CascadeSeason, CascadeSeasonComponent, "CascadeSeason");

// The number is compared without its sign: with a first player season of 5, both 6 and -6 pass,
// while 4 does not.
bool CascadeSeasonComponent::IsAvailableOnShard() {
    return std::abs(AvailableNum()) >= ShardSeasons::PlayerFirst();
}

bool CascadeSeasonComponent::CompleteSeason(LeagueComponent&, LeagueComponent::Leaderboard& record) {
    const int season = AvailableNum();
    if (record.Index == season) {
        return false;
    }
    // Each season the record held is mailed once; seasons skipped while the player was away get none.
    if (Data().MailIndex < record.Index && record.Index >= ShardSeasons::PlayerFirst()) {
        // The saved index only moves forward, so a later call with the same or an older season
        // sends no mail.
        Data().MailIndex = record.Index;
        AddCompleteSeasonMail(record);
    }
    HallOfFame().AddPlayerSeason(record.Index, record.Bucket);
    record.Score = 0;
    record.Index = season;
    record.Bucket = -1;
    record.Place = -1;
    record.LastSeenPlace = -1;
    return true;
}

void CascadeSeasonComponent::AddCompleteSeasonMail(const LeagueComponent::Leaderboard& record) {
    // A record without a config falls back to its own id, which here picks the text keys; the
    // payload carries the id in either case.
    const LeaderboardType type = record.Config ? record.Config->Type : record.Id;
    LeagueComponent::RewardProcessor::Payload payload;
    payload.League = record.League;
    payload.Type = record.Id;
    payload.Name = record.Name();
    payload.Season = record.Index;
    MailboxComponent& mailbox = Owner().Mailbox();
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail.league.sender";
    mail->Header = LeagueMailKey(type) + ".header";
    mail->Text = LeagueMailKey(type) + ".text";
    mail->Reciever = "mail.league.reciever";
    mail->Rewards = {{.Id = "LeagueNotProcessed", .Payload = Serializer::Write(payload).Dump()}};
    mailbox.AddMail(mail);
}

}
