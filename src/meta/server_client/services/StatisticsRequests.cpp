/*
 * Gathers reported scores into one waiting batch and posts one request at a time. UpdateStatistics
 * queues the scores and schedules Send; Send moves the batch into a request, and OnReported calls
 * Send again for whatever was queued meanwhile.
 */
#include "meta/server_client/services/StatisticsRequests.h"

#include "core/routines/RoutineHelper.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"

namespace game {

void StatisticsRequests::UpdateStatistics(const std::vector<LeaderboardScore>& scores) {
    if (scores.empty()) {
        return;
    }
    Queue(scores);
    if (InProgress) {
        return;
    }
    Ref<StatisticsRequests> self(this);
    // Updates made before the delayed call share one batch: the first Send takes it all, and the
    // later ones return early.
    RoutineHelper::InvokeWithFrameDelay([self] { self->Send(); });
}

void StatisticsRequests::Queue(const std::vector<LeaderboardScore>& scores) {
    if (!WaitUpdates || WaitUpdates->empty()) {
        WaitUpdates = scores;
        return;
    }
    for (const LeaderboardScore& score : scores) {
        auto queued = std::ranges::find(*WaitUpdates, score.Id, &LeaderboardScore::Id);
        if (queued != WaitUpdates->end()) {
            queued->Score = score.Score;
        } else {
            WaitUpdates->push_back(score);
        }
    }
}

void StatisticsRequests::Send() {
    if (InProgress || !WaitUpdates || WaitUpdates->empty()) {
        return;
    }
    LeaderboardReportRequest request;
    request.Scores = std::move(*WaitUpdates);
    WaitUpdates.reset();
    // Set before the call, because an answer delivered inside it would otherwise clear the flag
    // first and leave it stuck on true.
    InProgress = true;
    Ref<StatisticsRequests> self(this);
    Server()->Requests().ReportLeaderboard(request, [self](bool) { self->OnReported(); });
}

void StatisticsRequests::OnReported() {
    InProgress = false;
    Send();
}

}
