/*
 * Turns coins left over from an event into gems and carries them in a mail. GemsForCoins gives the
 * amount, ToJsonFrom packs it into a payload, Send puts a payload in the mail, and GemsRewards
 * reads one back into a reward. Send does not look inside the payload, so the provider named by
 * ProviderId must understand its form.
 */
#include "meta/mail/CompensationMail.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/GemsReward.h"

#include <algorithm>
#include <cstdint>

namespace game {

DESCRIBE(CompensationMail::GemsPayload) {
    FIELD(Gems);
}

std::string CompensationMail::GemsPayload::ToJsonFrom(std::int32_t gems) {
    GemsPayload payload;
    payload.Gems = gems;
    return engine::Serializer::Write(payload).Dump();
}

CompensationMail::GemsPayload CompensationMail::GemsPayload::FromJson(const std::string& text) {
    GemsPayload payload;
    engine::Serializer::Read(payload, Json::Parse(text));
    return payload;
}

std::int32_t CompensationMail::GemsForCoins(std::int32_t coins, std::int32_t gemsPerCoin) {
    if (coins < 1 || gemsPerCoin < 1) {
        return 0;
    }
    // Multiplied in 64 bits and then capped: 100000 coins at 30000 gems each make 3000000000,
    // which is paid as 2147483647.
    const std::int64_t product = static_cast<std::int64_t>(coins) * gemsPerCoin;
    return static_cast<std::int32_t>(std::min<std::int64_t>(product, INT32_MAX));
}

RewardList CompensationMail::GemsRewards(const std::string& payload, std::string_view what) {
    GemsPayload data;
    // FromJson lets parse and read errors through; they are caught here, so a broken payload
    // yields an empty list instead of stopping the caller.
    try {
        data = GemsPayload::FromJson(payload);
    } catch (const std::exception& error) {
        Log::Error(engine::Format("{0} that does not read: {1}", what, error.what()));
        return {};
    }
    if (data.Gems <= 0) {
        return {};
    }
    return {New<GemsReward>(data.Gems)};
}

void CompensationMail::Send(MailboxComponent& mailbox, const std::string& payload) const {
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = Header;
    mail->Text = Text;
    mail->Reciever = Reciever;
    mail->Rewards.push_back({.Id = ProviderId, .Payload = payload});
    mailbox.AddMail(mail);
}

}
