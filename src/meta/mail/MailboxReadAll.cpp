/*
 * Reads the shown unread mails, gathers their rewards by source and grants each source's rewards
 * in one call, merging the results into one. Deleting runs the same read first, so rewards are
 * collected before their mails go.
 */
#include "meta/mail/MailboxComponent.h"

#include "meta/mail/MailboxConfig.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

Ref<ReceivedRewards> MailboxComponent::ReadAll() {
    std::vector<std::pair<std::string, RewardList>> bySource;
    for (const Ref<Mail>& mail : Mails()) {
        if (mail->Seen) {
            continue;
        }
        const std::string source = mail->GetRewardsSource(Settings());
        RewardList rewards = Read(*mail);
        auto group = std::ranges::find(bySource, source, &std::pair<std::string, RewardList>::first);
        // Two mails from one source and a third from another leave two groups here, in order of
        // first appearance.
        if (group == bySource.end()) {
            bySource.emplace_back(source, RewardList());
            group = std::prev(bySource.end());
        }
        group->second.insert(group->second.end(), rewards.begin(), rewards.end());
    }
    // Stays null until a grant returns something, which is how callers learn that nothing was
    // received.
    Ref<ReceivedRewards> merged;
    for (const auto& [source, rewards] : bySource) {
        Ref<ReceivedRewards> received = Resources().CollectRewards(rewards, source, true);
        if (!received) {
            continue;
        }
        if (merged) {
            merged->Add(*received);
        } else {
            merged = received;
        }
    }
    return merged;
}

Ref<ReceivedRewards> MailboxComponent::DeleteAll() {
    Ref<ReceivedRewards> received = ReadAll();
    auto& mails = Data().Mails;
    // The loop walks a copy, since erasing from the stored list would invalidate its iterators.
    const std::vector<Ref<Mail>> all = mails;
    for (const Ref<Mail>& mail : all) {
        if (mail->IsVisible(Settings())) {
            RemoveClanInvitation(*mail);
            std::erase(mails, mail);
        }
    }
    return received;
}

}
