#pragma once

#include "meta/profile/ProfileComponentBase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;

/// Promo codes: sends a typed code to the game server, which decides whether it is valid for this player and answers
/// with its rewards; keeps the codes already redeemed, grants the rewards and applies the server changes that came
/// with them.
class PromoCodesComponent final : public ProfileComponentWithModel<PromoCodesComponent> {
public:
    /// Saved under "PromoCodes".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<std::string> Redeemed;  ///< Upper-case codes.
    };

    /// A reward entry of a code: the mailbox's reward provider and its payload.
    struct MailRewardData {
        std::string Id;
        std::string Payload;
    };

    /// A server change of a code: the mailbox's change provider and its data.
    struct MailChangeData {
        std::string Id;
        std::string Data;
    };

    /// What a code grants, as the server writes it.
    struct MailRewardsWrapper {
        std::vector<MailRewardData> Rewards;
        std::vector<MailChangeData> Changes;
    };

    /// Success, the localisation key of the failure, and what was granted.
    using Completed =
        std::function<void(bool success, const std::optional<std::string>& error, const Ref<ReceivedRewards>& rewards)>;

    /// Trims and upper-cases a typed code.
    static std::string Normalise(const std::string& code);

    void RedeemCode(const std::string& code, Completed onComplete);
    bool IsCodeRedeemed(const std::string& code) const;
    void MarkCodeAsRedeemed(const std::string& code);
    /// Applies the changes, then grants the rewards; none when nothing was granted or the text does not read.
    Ref<ReceivedRewards> ApplyRewards(const std::string& rewardsJson);
    /// The localisation key of a server error.
    static std::string GetErrorKey(const std::string& error);

private:
    /// False when the text does not read or a change fails; received is then none.
    bool TryApplyRewards(const std::string& rewardsJson, Ref<ReceivedRewards>& received);
    Ref<ReceivedRewards> ApplyWrapper(const MailRewardsWrapper& wrapper);
};

}
