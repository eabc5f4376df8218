/*
 * Runs the saved offer from start to payout. Update calls Activate, which picks a variant and
 * segment, stores the spend so far as the baseline and sets the end time. Tier then measures spend
 * against that baseline, while GetElement resolves the saved indexes into the config's stages.
 * OnCollect and CollectDailyGift change the model first and then hand the rewards to Resources. A
 * current stage that was reached but not collected when Activate runs again is mailed as a small
 * payload, which CumulativeOfferCompensationProvider turns back into rewards.
 */
#include "meta/cumulative_offer/CumulativeOfferComponent.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/Analytics.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

// Variant, Element and Segment are positions in the config, not copies of it, so reordering
// variants, segments or stages there changes what a saved offer points to.
DESCRIBE(CumulativeOfferComponent::Model, ProfileComponentWithData::IData) {
    FIELD(PackGiftDay);
    FIELD(Variant);
    FIELD(Element);
    FIELD(Segment);
    FIELD(Tiers);
    FIELD(EndTimestamp);
}

DESCRIBE(CumulativeOfferCompensationProvider::Data) {
    FIELD(Variant);
    FIELD(Element);
    FIELD(Tier);
    FIELD(Segment);
}

DESCRIBE(CumulativeOfferCompensationProvider, MailboxConfig::IRewardsProvider) {}

PROFILE_COMPONENT_WITH_MODEL(CumulativeOffer, CumulativeOfferComponent, "CumulativeOffer");

namespace {

constexpr const char* Source = "CumulativeOffer";

}

int32_t CumulativeOfferComponent::Tier() const {
    // With 30 in the books at the start and 42 now, the offer counts 12.
    return Purchases().RealSpend() - Data().Tiers;
}

const std::vector<CumulativeOfferConfig::Element>* CumulativeOfferComponent::GetElements() const {
    return Config() ? Config()->GetElements(Data().Variant, Data().Segment) : nullptr;
}

const CumulativeOfferConfig::Element* CumulativeOfferComponent::GetElement(int32_t index) const {
    const std::vector<CumulativeOfferConfig::Element>* elements = GetElements();
    // A fresh model's Element of -1 gives null, and so does an index equal to the stage count,
    // which is where Element stands after the last collect.
    if (!elements || index < 0 || index >= static_cast<int32_t>(elements->size())) {
        return nullptr;
    }
    return &(*elements)[index];
}

int32_t CumulativeOfferComponent::GetRemainTime() const {
    return Data().EndTimestamp - TimeComponent::Timestamp();
}

bool CumulativeOfferComponent::Activated() const {
    const std::vector<CumulativeOfferConfig::Element>* elements = GetElements();
    const int32_t count = elements ? static_cast<int32_t>(elements->size()) : 0;
    // An offer stops being active when its time runs out or when Element reaches the stage count.
    // The Segment test matters on a fresh model, where Element -1 would pass against a count of 0.
    return GetRemainTime() > 0 && Data().Segment >= 0 && Data().Element < count;
}

Ref<engine::Sprite> CumulativeOfferComponent::GetIcon() const {
    const CumulativeOfferConfig::Variant* variant = Config() ? Config()->GetVariant(Data().Variant) : nullptr;
    return variant ? variant->Icon : nullptr;
}

bool CumulativeOfferComponent::NeedShowBudge() const {
    const CumulativeOfferConfig::Element* element = GetElement(Data().Element);
    // The daily gift raises the badge only while a stage is left, since a finished ladder gives no
    // element.
    return element && (Tier() >= element->Tier || CanCollectDailyGift());
}

bool CumulativeOfferComponent::CanCollectDailyGift() const {
    return Data().PackGiftDay < TimeComponent::DayOfYear();
}

Ref<ReceivedRewards> CumulativeOfferComponent::CollectDailyGift() {
    if (!CanCollectDailyGift() || !Config()) {
        return nullptr;
    }
    // Marked before the grant, so another call on the same day returns null.
    Data().PackGiftDay = TimeComponent::DayOfYear();
    return Resources().CollectRewards(Config()->PackDailyGift, Source);
}

void CumulativeOfferComponent::Update() {
    // EndTimestamp stays non-zero after the time runs out, so an ended offer is not started again
    // from here.
    if (Activated() || !IsFeatureUnlocked() || Data().EndTimestamp != 0) {
        return;
    }
    // Config is not null here: IsFeatureUnlocked has already required it.
    Activate(TimeComponent::Timestamp() + Config()->DurationSeconds);
}

void CumulativeOfferComponent::Activate(int32_t end) {
    // Must come first: it reads the old variant, segment, stage and baseline, which the lines
    // below overwrite.
    SendCompensation();
    Model& model = Data();
    // The counter only grows; GetVariant wraps it into the list of variants.
    model.Variant += 1;
    model.Element = 0;
    model.Segment = -1;
    const CumulativeOfferConfig::Variant* variant = Config() ? Config()->GetVariant(model.Variant) : nullptr;
    if (variant) {
        for (size_t segment = 0; segment < variant->Segments.size(); ++segment) {
            // The first segment whose condition is met wins, so the order in the config decides
            // between overlapping conditions.
            if (QuestConditionChecker::IsMetSafe(variant->Segments[segment].Condition.Get())) {
                model.Segment = static_cast<int32_t>(segment);
                break;
            }
        }
    }
    model.Tiers = Purchases().RealSpend();
    // Without a matching segment the end time keeps its old value; a model still at 0 can then be
    // tried again by Update.
    if (model.Segment >= 0) {
        model.EndTimestamp = end;
    }
}

Ref<ReceivedRewards> CumulativeOfferComponent::OnCollect() {
    const CumulativeOfferConfig::Element* element = GetElement(Data().Element);
    if (!element) {
        return nullptr;
    }
    // Sent before Element moves on, so the event names the stage being collected.
    Analytics::SendEvent("CumulativeOfferCollect",
                         Json::MakeObject({{"Stage", Data().Element}, {"Tier", element->Tier}}));
    const std::vector<Ref<IReward>> rewards = element->Rewards;
    Data().Element += 1;
    return Resources().CollectRewards(rewards, Source, true);
}

bool CumulativeOfferComponent::IsFeatureUnlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

void CumulativeOfferComponent::SendCompensation() {
    // Nothing is mailed for a fresh model, a finished ladder or a current stage whose threshold
    // was not reached.
    const CumulativeOfferConfig::Element* element = GetElement(Data().Element);
    if (!element || Tier() < element->Tier) {
        return;
    }
    CumulativeOfferCompensationProvider::Data payload;
    payload.Variant = Data().Variant;
    payload.Element = Data().Element;
    // The whole spend is sent rather than the stage's threshold, so that GetRewards can also pay
    // later stages that the same spend covers.
    payload.Tier = Tier();
    payload.Segment = Data().Segment;
    auto mail = New<MailboxComponent::Mail>();
    mail->Id = Mailbox().GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = "cumulative_offer.mail.header";
    mail->Text = "cumulative_offer.mail.text";
    mail->Reciever = "cumulative_offer.mail.receiver";
    mail->Rewards.push_back(
        {.Id = CumulativeOfferCompensationProvider::Id, .Payload = engine::Serializer::Write(payload).Dump()});
    Mailbox().AddMail(mail);
}

// Gives the same list whether or not the mail is being consumed, and leaves the profile unchanged.
// A payload that cannot be read is logged and gives no rewards.
RewardList CumulativeOfferCompensationProvider::GetRewards(const std::string& payload, bool) {
    Data data;
    try {
        engine::Serializer::Read(data, Json::Parse(payload));
    } catch (const std::exception& error) {
        Log::Error(Format("A cumulative offer compensation that does not read: {0}", error.what()));
        return {};
    }
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    const Ref<CumulativeOfferConfig>& config = profile ? profile->CumulativeOffer().Config() : nullptr;
    if (!config) {
        return {};
    }
    // The payload holds only positions and the spend, so the rewards come from the config as it is
    // when the mail is read.
    const std::vector<CumulativeOfferConfig::Element>* elements = config->GetElements(data.Variant, data.Segment);
    if (!elements) {
        return {};
    }
    RewardList rewards;
    // Stops at the first threshold above the spend. With thresholds 5, 10 and 20, Element 1 and
    // Tier 12, stage 1 is paid and stage 2 ends the loop.
    for (int32_t stage = data.Element; stage >= 0 && stage < static_cast<int32_t>(elements->size()); ++stage) {
        const CumulativeOfferConfig::Element& element = (*elements)[stage];
        if (data.Tier < element.Tier) {
            break;
        }
        rewards.insert(rewards.end(), element.Rewards.begin(), element.Rewards.end());
    }
    return rewards;
}

}
