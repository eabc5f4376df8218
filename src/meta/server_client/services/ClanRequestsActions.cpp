// The action side of ClanRequests: creating, editing, joining and leaving clans, and managing their members.

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <memory>

namespace game {

DESCRIBE_ENUM(ClanRequests::JoinResult, Restricted, Error, Ask, Joined);
DESCRIBE_ENUM(ClanRequests::Error, NoError, Default, NoMembers, Full);

void ClanRequests::StartRequest(bool showInputBlocker) {
    if (showInputBlocker) {
        InputBlockerUI::Show();
    }
}

void ClanRequests::Create(const ClanInfo& info, std::function<void(const std::string* error)> completion) {
    if (!info.Id.empty()) {
        const std::string error = "AlreadyExist";
        EndRequest(completion, &error, false);
        return;
    }
    StartRequest(static_cast<bool>(completion));
    Server()->Requests().CreateClan(info, [completion](const ClanInfo* reply, bool success) {
        std::optional<std::string> error;
        if (!success || !reply) {
            error = "ServerError";
        } else if (reply->Id.empty()) {
            error = "Duplicate";
        }
        // TODO(feature): a clan with an id goes to ClanComponent::Create, with the player as its Admin member.
        EndRequest(completion, error ? &*error : nullptr, true);
    });
}

void ClanRequests::UpdateClanData(const ClanInfo& info, SuccessCallback completion) {
    if (!HasClan() || info.Id != ClanId()) {
        EndRequest(completion, false, false);
        return;
    }
    StartRequest(static_cast<bool>(completion));
    Server()->Requests().UpdateClan(info, [completion](bool success) {
        // TODO(feature): on success ClanComponent::Apply takes the edited information.
        EndRequest(completion, success, true);
    });
}

void ClanRequests::Recruit(SuccessCallback completion) {
    // TODO(feature): only the clan's leader recruits (ClanComponent::IsAdmin of the player).
    const bool isLeader = false;
    if (!HasClan() || !isLeader) {
        EndRequest(completion, false, false);
        return;
    }
    StartRequest(static_cast<bool>(completion));
    Server()->Requests().RecruitClan(ClanId(), [completion](const ClanRecruitResponse* reply, bool success) {
        // TODO(feature): the clan information's Recruit takes the reply's.
        EndRequest(completion, success, true);
    });
}

const ClanInfo* ClanRequests::GetClanInfo(const std::string& clanId,
                                          std::function<void(const ClanInfo* info)> completion, bool blockUI) {
    const auto cached = CachedClanInfos.find(clanId);
    StartRequest(blockUI && completion);
    GetClanInfoRequest request;
    request.Id = clanId;
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanInfo(request, [self, clanId, completion, blockUI](const ClanInfo* reply, bool success) {
        const ClanInfo* info = success ? reply : nullptr;
        if (info) {
            // TODO(feature): ClanComponent::Apply takes it when it is the player's clan.
            self->CachedClanInfos[clanId] = *info;
        }
        EndRequest(completion, info, blockUI);
    });
    return cached != CachedClanInfos.end() ? &cached->second : nullptr;
}

ClanInfo ClanRequests::GetCachedClanInfo(const std::string& clanId) const {
    if (const auto cached = CachedClanInfos.find(clanId); cached != CachedClanInfos.end()) {
        return cached->second;
    }
    ClanInfo info;
    info.Id = clanId;
    return info;
}

std::string ClanRequests::ClansLeaderboardId(int season, int basket) {
    if (basket < 0) {
        return Format("ClanWar-{0}", season);
    }
    return Format("ClanSeasonBasket-{0}-{1}", season, basket);
}

void ClanRequests::GetClansLeaderboard(std::function<void(const LeaderboardResponse* leaderboard)> completion) {
    // TODO(feature): the season and basket of ClanWarComponent::Leaderboard, with the clan war.
    const int season = 0;
    const int basket = -1;
    LeaderboardRequest request;
    request.Id = ClansLeaderboardId(season, basket);
    request.Count = 100;
    request.CountAroundPlayer = 5;
    request.PlayerId = ClanId();
    Ref<ClanRequests> self(this);
    Server()->Requests().GetLeaderboard(request, [self, completion](const LeaderboardResponse* reply, bool success) {
        if (!success || !reply) {
            if (completion) {
                completion(nullptr);
            }
            return;
        }
        auto leaderboard = std::make_shared<const LeaderboardResponse>(*reply);
        std::vector<std::string> clanIds;
        for (const LeaderBoardRecord& record : leaderboard->Records) {
            clanIds.push_back(record.PlayfabId);
        }
        self->Server()->Requests().GetClansInfo(
            clanIds, [self, leaderboard, completion](const GetClansInfoResponse* found, bool) {
                if (found) {
                    for (const ClanInfo& clan : found->Clans) {
                        self->CachedClanInfos[clan.Id] = clan;
                    }
                }
                if (completion) {
                    completion(leaderboard.get());
                }
            });
    });
}

void ClanRequests::PostChatMessage(const std::string& sender, ClanMessageType type, bool addWhenStored) {
    const ClanMessage message{.Type = type, .Sender = sender};
    Ref<ClanRequests> self(this);
    Server()->Requests().SendClanChatMessage(ClanId(), message,
                                             [self, addWhenStored](bool success, const ClanMessage& stored) {
                                                 if (success && addWhenStored) {
                                                     self->AddMessage(stored);
                                                 }
                                             });
}

void ClanRequests::Leave(SuccessCallback completion, const std::optional<ClanMember>& member) {
    const std::string kickId = member ? member->PlayfabId : PlayfabId();
    if (Ref<PublicPlayerInfo> card = Server()->Players().GetShortPlayerInfo(kickId)) {
        card->Clan = {};
    }
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    const bool leaving = !member;
    Server()->Requests().KickFromClan(ClanId(), kickId, [self, kickId, leaving, completion](bool success) {
        if (success) {
            self->PostChatMessage(kickId, ClanMessageType::Leave, false);
            if (leaving) {
                self->LeaveLocally(false);
            }
            // TODO(feature): a kicked member leaves the clan component's list (ClanComponent::RemoveMember).
        }
        EndRequest(completion, success, true);
    });
}

void ClanRequests::ChangeLeaderShip(const ClanMember& member, SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Server()->Requests().ClanChangeLeader(member.PlayfabId, ClanId(), [completion](bool success) {
        // TODO(feature): on success the member becomes Admin and the player Member in the clan component, and
        // ClanComponent::ResetAdmins.
        EndRequest(completion, success, true);
    });
}

ClanMemberStatus ClanRequests::ToggledOfficer(ClanMemberStatus status) {
    return status == ClanMemberStatus::Oficer ? ClanMemberStatus::Member : ClanMemberStatus::Oficer;
}

void ClanRequests::SetOfficer(const ClanMember& member, SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Server()->Requests().ClanSetOfficer(ClanId(), member.PlayfabId, [completion](bool success) {
        // TODO(feature): on success the clan component's record of the member takes ToggledOfficer of its status,
        // and ClanComponent::ResetAdmins.
        EndRequest(completion, success, true);
    });
}

void ClanRequests::Invite(const std::string& playfabId, SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Server()->Requests().InviteToClan(ClanId(), playfabId,
                                      [completion](bool success) { EndRequest(completion, success, true); });
}

void ClanRequests::AcceptApplication(const std::string& clanId, const std::string& playfabId,
                                     SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    Server()->Requests().AcceptClanInvitation(
        clanId, playfabId, [self, playfabId, completion](const ClanMember* reply, bool success) {
            EndRequest(completion, success, true);
            if (!success) {
                return;
            }
            self->RemoveJoinRequestsOf(playfabId, true);
            // A reply without a member record still names the applicant that was accepted.
            const std::string accepted = reply && !reply->PlayfabId.empty() ? reply->PlayfabId : playfabId;
            self->PostChatMessage(accepted, ClanMessageType::Join, true);
        });
}

void ClanRequests::RemoveApplication(const std::string& clanId, const std::string& playfabId,
                                     SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    Server()->Requests().RemoveClanInvite(clanId, playfabId,
                                          [self, playfabId, completion](const ClanMember*, bool success) {
                                              EndRequest(completion, success, true);
                                              if (success) {
                                                  self->RemoveJoinRequestsOf(playfabId, false);
                                              }
                                          });
}

void ClanRequests::RemoveInvitation(const std::string& clanId, const std::string& playfabId,
                                    SuccessCallback completion) {
    Server()->Requests().RemoveClanInvite(clanId, playfabId, [completion](const ClanMember*, bool success) {
        if (completion) {
            completion(success);
        }
    });
}

void ClanRequests::TryJoin(const ClanInfo& clan, const std::string& source, std::function<void(JoinResult)> completion,
                           bool ignoreLeaveCooldown) {
    // TODO(feature): ClanComponent::GetJoinRestriction, shown as a global message, stops the attempt as Restricted.
    // TODO(feature): an open clan whose MinLevel is above the main campaign's level shows
    // "clan_ui.join_level_restriction" and stops as Restricted.
    const bool open = clan.Open;
    JoinClan(clan, source, [open, completion](Error error) {
        JoinResult result = JoinResult::Error;
        if (error == Error::NoError) {
            // TODO(feature): a closed clan shows the global message "clan_ui.join_request".
            result = open ? JoinResult::Joined : JoinResult::Ask;
        }
        // TODO(feature): Error::Default shows the global message "socket_network.connection.error".
        if (completion) {
            completion(result);
        }
    });
}

void ClanRequests::JoinClan(const ClanInfo& clan, const std::string& source, std::function<void(Error)> completion) {
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    const std::string clanId = clan.Id;
    GetMembers(clanId, [self, clanId, completion](const std::vector<ClanMember>* members) {
        if (!members) {
            // TODO(feature): the global message "clan_ui.no_members".
            EndRequest(completion, Error::NoMembers, true);
            return;
        }
        // TODO(feature): at ClanConfig::MaxMembers members or more, "clan_ui.full_message" and Error::Full.
        self->Server()->Requests().AcceptClanInvitation(
            clanId, self->PlayfabId(), [self, completion](const ClanMember* reply, bool success) {
                if (!success || !reply) {
                    EndRequest(completion, Error::Default, true);
                    return;
                }
                if (reply->Status != ClanMemberStatus::RequestJoin) {
                    // TODO(feature): ClanComponent::Join with the clan, the member record and the source.
                    self->PostChatMessage(self->PlayfabId(), ClanMessageType::Join, true);
                }
                // TODO(feature): an application is remembered with the time (ClanComponent::AskToJoin).
                EndRequest(completion, Error::NoError, true);
            });
    });
}

void ClanRequests::TryShowJoinOffer(bool force) {
    if (Profile() && Profile()->IsCheater()) {
        return;
    }
    // TODO(feature): unless forced, ClanComponent::CanShowJoinOffer decides; "clans/joinoffer" then fills the offer
    // popup, which waits its turn through UI::RegisterPopupAction.
}

}
