/*
 * Redeems promo codes with the game server and records the ones it accepted. RedeemCode refuses
 * empty and already recorded codes by itself, calling back at once, and sends the rest. A refusal
 * in the reply becomes an error key through GetErrorKey; an acceptance marks the code as used and
 * goes through TryApplyRewards and ApplyWrapper to the mailbox providers. Codes are stored and
 * compared in upper case.
 */
#include "meta/promo/PromoCodesComponent.h"

#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "meta/analytics/Analytics.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ShopMessages.h"

#include <algorithm>
#include <array>
#include <exception>

namespace game {

DESCRIBE(PromoCodesComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Redeemed);
}

DESCRIBE(PromoCodesComponent::MailRewardData) {
    FIELD(Id);
    FIELD(Payload);
}

DESCRIBE(PromoCodesComponent::MailChangeData) {
    FIELD(Id);
    FIELD(Data);
}

DESCRIBE(PromoCodesComponent::MailRewardsWrapper) {
    FIELD(Rewards).Optional();
    FIELD(Changes).Optional();
}

PROFILE_COMPONENT_WITH_MODEL(PromoCodes, PromoCodesComponent, "PromoCodes");

namespace {

constexpr const char* EmptyCode = "promo.error.empty_code";
constexpr const char* AlreadyUsed = "promo.error.code_already_used";
constexpr const char* NetworkError = "promo.error.network_error";
constexpr const char* Unknown = "promo.error.unknown";

/// The server's error texts that have a text of their own.
constexpr std::array<const char*, 8> KnownErrors = {
    "empty_code",   "code_limit_reached", "server_error",     "code_inactive",
    "invalid_code", "code_expired",       "code_not_for_you", "code_already_used",
};

}

std::string PromoCodesComponent::Normalise(const std::string& code) {
    const size_t first = code.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = code.find_last_not_of(" \t\r\n");
    // For two spaces, ab12 and a trailing space, first is 2 and last is 5, so the four characters
    // from 2 are kept and become AB12. Spaces inside the code remain.
    return engine::Text::ToUpper(std::string_view(code).substr(first, last - first + 1));
}

void PromoCodesComponent::RedeemCode(const std::string& code, Completed onComplete) {
    const std::string normalised = Normalise(code);
    if (normalised.empty()) {
        onComplete(false, EmptyCode, nullptr);
        return;
    }
    if (IsCodeRedeemed(normalised)) {
        onComplete(false, AlreadyUsed, nullptr);
        return;
    }
    // The profile, not this component, is held across the request: the answer acts on what is current then.
    const Ref<PlayerProfile> profile = &Profile();
    Profile().Server().Requests().RedeemPromoCode(normalised, [profile, normalised, onComplete](
                                                                  const RedeemPromoCodeResponse* reply, bool success) {
        // Having no usable reply counts as a network error and leaves the code unrecorded, so the
        // player can try it again.
        if (!success || !reply) {
            onComplete(false, NetworkError, nullptr);
            return;
        }
        // A refusal is not recorded either, even code_already_used, so the next try asks the
        // server again.
        if (!reply->Success) {
            onComplete(false, GetErrorKey(reply->Error), nullptr);
            return;
        }
        PromoCodesComponent& codes = profile->PromoCodes();
        // Recorded ahead of the rewards, so a later attempt with this code is refused even if
        // granting them fails.
        codes.MarkCodeAsRedeemed(normalised);
        Ref<ReceivedRewards> rewards;
        const bool readable = codes.TryApplyRewards(reply->RewardsJson, rewards);
        Analytics::SendEvent("PromoCodeRedeemed", Json::MakeObject({{"Code", normalised}, {"Name", reply->PromoName}}));
        if (!readable) {
            // The server took the code, so it stays used; what it gave could not be read.
            onComplete(false, Unknown, nullptr);
            return;
        }
        onComplete(true, std::nullopt, rewards);
    });
}

bool PromoCodesComponent::IsCodeRedeemed(const std::string& code) const {
    if (code.empty()) {
        return false;
    }
    // Case does not matter here, but outer spaces do: ab12 finds a stored AB12, while the same
    // code with a leading space does not.
    const std::string upper = engine::Text::ToUpper(code);
    return std::ranges::find(Data().Redeemed, upper) != Data().Redeemed.end();
}

void PromoCodesComponent::MarkCodeAsRedeemed(const std::string& code) {
    if (code.empty() || IsCodeRedeemed(code)) {
        return;
    }
    Data().Redeemed.push_back(engine::Text::ToUpper(code));
}

Ref<ReceivedRewards> PromoCodesComponent::ApplyRewards(const std::string& rewardsJson) {
    Ref<ReceivedRewards> received;
    TryApplyRewards(rewardsJson, received);
    return received;
}

bool PromoCodesComponent::TryApplyRewards(const std::string& rewardsJson, Ref<ReceivedRewards>& received) {
    // Cleared first, so a caller's old value cannot pass for a result when the text is empty or
    // fails.
    received = nullptr;
    if (rewardsJson.empty()) {
        return true;
    }
    // Besides malformed text, this catches standard exceptions thrown while the providers run or
    // the rewards are collected.
    try {
        MailRewardsWrapper wrapper;
        engine::Serializer::Read(wrapper, Json::Parse(rewardsJson));
        received = ApplyWrapper(wrapper);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Failed to parse promo code rewards: ") + error.what());
        return false;
    }
}

Ref<ReceivedRewards> PromoCodesComponent::ApplyWrapper(const MailRewardsWrapper& wrapper) {
    const MailboxConfig* mailbox = Mailbox().Config().Get();
    if (!mailbox) {
        return nullptr;
    }
    // Changes are applied before any reward is built or collected. Entries whose id the mailbox
    // does not know are skipped, here and in the rewards below, without failing the code.
    for (const MailChangeData& change : wrapper.Changes) {
        if (MailboxConfig::IServerChangeProvider* provider = mailbox->FindServerChange(change.Id)) {
            provider->Apply(Profile(), change.Data);
        }
    }
    RewardList rewards;
    for (const MailRewardData& entry : wrapper.Rewards) {
        if (MailboxConfig::IRewardsProvider* provider = mailbox->FindProvider(entry.Id)) {
            const RewardList built = provider->GetRewards(entry.Payload, true);
            rewards.insert(rewards.end(), built.begin(), built.end());
        }
    }
    // Null stands for nothing granted, which TryApplyRewards still reports as readable and
    // RedeemCode as a success.
    if (rewards.empty()) {
        return nullptr;
    }
    return Resources().CollectRewards(rewards, "PromoCode", true);
}

std::string PromoCodesComponent::GetErrorKey(const std::string& error) {
    // The list keeps other server texts from becoming localisation keys: code_expired gives
    // promo.error.code_expired, and a text not listed gives promo.error.unknown.
    for (const char* known : KnownErrors) {
        if (error == known) {
            return std::string("promo.error.") + known;
        }
    }
    return Unknown;
}

}
