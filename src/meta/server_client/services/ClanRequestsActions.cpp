// The action side of ClanRequests: creating, editing, joining and leaving clans, and managing their members.

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanJoinOfferUI.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <memory>

namespace game {

DESCRIBE_ENUM(ClanRequests::JoinResult, Restricted, Error, Ask, Joined);
DESCRIBE_ENUM(ClanRequests::Error, NoError, Default, NoMembers, Full);

// Every shown blocker needs its EndRequest. The callers show it only when there is a completion,
// and EndRequest hides it only when there is one, so a call without a completion touches the
// blocker at neither end.
void ClanRequests::StartRequest(bool showInputBlocker) {
    if (showInputBlocker) {
        InputBlockerUI::Show();
    }
}

// Sends the new clan to the server and, once it is made, puts the player into it locally as its
// admin. The completion receives one of three texts, AlreadyExist, ServerError or Duplicate, or
// null on success.
void ClanRequests::Create(const ClanInfo& info, std::function<void(const std::string* error)> completion) {
    if (!info.Id.empty()) {
        const std::string error = "AlreadyExist";
        // The blocker is not up yet on this early way out, so blockUI is false; passing true would
        // hide a blocker that another request may be holding.
        EndRequest(completion, &error, false);
        return;
    }
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    Server()->Requests().CreateClan(info, [self, completion](const ClanInfo* reply, bool success) {
        std::optional<std::string> error;
        if (!success || !reply) {
            error = "ServerError";
        } else if (reply->Id.empty()) {
            error = "Duplicate";
        } else {
            ClanMember creator;
            creator.PlayfabId = self->PlayfabId();
            creator.Status = ClanMemberStatus::Admin;
            self->Profile()->Clan().Create(*reply, creator);
        }
        // The pointer leads to a local string, so the completion has to copy the text if it needs
        // it after returning.
        EndRequest(completion, error ? &*error : nullptr, true);
    });
}

// Works only on the player's own clan; any other id, or having no clan, ends in false without a
// request. The server answers with just a success flag, so the info that was sent is what gets
// applied locally.
void ClanRequests::UpdateClanData(const ClanInfo& info, SuccessCallback completion) {
    if (!HasClan() || info.Id != ClanId()) {
        EndRequest(completion, false, false);
        return;
    }
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    Server()->Requests().UpdateClan(info, [self, info, completion](bool success) {
        if (success) {
            self->Profile()->Clan().Apply(info);
        }
        EndRequest(completion, success, true);
    });
}

// Only the clan's admin gets through to the server. Of the reply, just the Recruit value is taken
// over into the local clan state.
void ClanRequests::Recruit(SuccessCallback completion) {
    const bool isLeader = Profile()->Clan().IsAdmin(PlayfabId());
    if (!HasClan() || !isLeader) {
        EndRequest(completion, false, false);
        return;
    }
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    Server()->Requests().RecruitClan(ClanId(), [self, completion](const ClanRecruitResponse* reply, bool success) {
        if (success && reply) {
            self->Profile()->Clan().State().Info.Recruit = reply->Recruit;
        }
        EndRequest(completion, success, true);
    });
}

// Gives two answers: the cached record straight away and the server's through the completion. The
// request goes out even when the cache has the clan, so each call also refreshes the cache.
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
            // A reply about the player's own clan also updates the clan component, so that the two
            // copies do not drift apart.
            if (info->Id == self->ClanId()) {
                self->Profile()->Clan().Apply(*info);
            }
            self->CachedClanInfos[clanId] = *info;
        }
        EndRequest(completion, info, blockUI);
    });
    // The pointer stays valid because map entries do not move on insertion and are never erased,
    // but the server's reply overwrites the record it leads to. Copy it if the old values matter.
    return cached != CachedClanInfos.end() ? &cached->second : nullptr;
}

// Does not add the made-up record to the cache, so a later GetClanInfo still returns null until
// the server has answered.
ClanInfo ClanRequests::GetCachedClanInfo(const std::string& clanId) const {
    if (const auto cached = CachedClanInfos.find(clanId); cached != CachedClanInfos.end()) {
        return cached->second;
    }
    ClanInfo info;
    info.Id = clanId;
    return info;
}

// A negative basket means the board of the whole season. Season 3 with basket -1 gives
// "ClanWar-3", while basket 2 gives "ClanSeasonBasket-3-2"; basket 0 counts as a real basket.
std::string ClanRequests::ClansLeaderboardId(int season, int basket) {
    if (basket < 0) {
        return Format("ClanWar-{0}", season);
    }
    return Format("ClanSeasonBasket-{0}-{1}", season, basket);
}

// Makes two requests in a row: the leaderboard, then the information of the clans on it, which
// goes into CachedClanInfos before the completion runs. The completion can thus look up names and
// the like through GetCachedClanInfo. No input blocker is involved.
void ClanRequests::GetClansLeaderboard(std::function<void(const LeaderboardResponse* leaderboard)> completion) {
    const ClanWarComponent::LeaderboardInfo board = Profile()->ClanWar().Leaderboard();
    const int season = board.Season;
    const int basket = board.Basket;
    LeaderboardRequest request;
    request.Id = ClansLeaderboardId(season, basket);
    request.Count = 100;
    request.CountAroundPlayer = 5;
    // The board ranks clans, so the clan's id stands where a player's id would, and the records
    // below carry clan ids in PlayfabId too.
    request.PlayerId = ClanId();
    Ref<ClanRequests> self(this);
    Server()->Requests().GetLeaderboard(request, [self, completion](const LeaderboardResponse* reply, bool success) {
        if (!success || !reply) {
            if (completion) {
                completion(nullptr);
            }
            return;
        }
        // The copy is shared with the second callback, which runs after this one has ended. The
        // pointer handed to the completion is good only during that call unless the caller copies
        // the board.
        auto leaderboard = std::make_shared<const LeaderboardResponse>(*reply);
        std::vector<std::string> clanIds;
        for (const LeaderBoardRecord& record : leaderboard->Records) {
            clanIds.push_back(record.PlayfabId);
        }
        self->Server()->Requests().GetClansInfo(
            clanIds, [self, leaderboard, completion](const GetClansInfoResponse* found, bool) {
                // A failed second request does not spoil the result: the completion still gets the
                // leaderboard, and clans missing from the cache come back from GetCachedClanInfo
                // with only their id.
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

// Posts a join or leave notice whose sender is the member concerned, not necessarily the player.
// The clan id is read at the moment of the call, so callers that change the player's clan must
// mind the order. A failed post is dropped silently.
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

// Leaving and kicking are the same server request; only the id differs, the player's own when no
// member is given. The local clan changes after the server has agreed.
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
            // Comes before LeaveLocally because the notice is addressed to the current clan id.
            // The stored message is not added to the local chat.
            self->PostChatMessage(kickId, ClanMessageType::Leave, false);
            if (leaving) {
                self->LeaveLocally(false);
            } else {
                // A record with only the id is enough here, as the caller's member may no longer
                // exist when the reply comes.
                ClanMember kicked;
                kicked.PlayfabId = kickId;
                self->Profile()->Clan().RemoveMember(kicked);
            }
        }
        EndRequest(completion, success, true);
    });
}

// Hands the admin status to the member and makes the player a plain member, not an officer. Both
// statuses are set before ResetAdmins, so it runs on the updated list.
void ClanRequests::ChangeLeaderShip(const ClanMember& member, SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    const std::string newLeader = member.PlayfabId;
    Server()->Requests().ClanChangeLeader(newLeader, ClanId(), [self, newLeader, completion](bool success) {
        if (success) {
            self->SetMemberStatus(newLeader, ClanMemberStatus::Admin);
            self->SetMemberStatus(self->PlayfabId(), ClanMemberStatus::Member);
            self->Profile()->Clan().ResetAdmins();
        }
        EndRequest(completion, success, true);
    });
}

// Any status other than officer turns into officer, so Member becomes Oficer and a second call
// makes it Member again.
ClanMemberStatus ClanRequests::ToggledOfficer(ClanMemberStatus status) {
    return status == ClanMemberStatus::Oficer ? ClanMemberStatus::Member : ClanMemberStatus::Oficer;
}

// The request works as a switch: the same call makes and unmakes an officer. The local status is
// flipped from what the list holds when the reply arrives, not from the member passed in.
void ClanRequests::SetOfficer(const ClanMember& member, SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    const std::string memberId = member.PlayfabId;
    Server()->Requests().ClanSetOfficer(ClanId(), memberId, [self, memberId, completion](bool success) {
        if (success) {
            self->ToggleOfficer(memberId);
            self->Profile()->Clan().ResetAdmins();
        }
        EndRequest(completion, success, true);
    });
}

// Does nothing when the id is not in the local member list.
void ClanRequests::SetMemberStatus(const std::string& playfabId, ClanMemberStatus status) {
    for (ClanMember& member : Profile()->Clan().State().Members) {
        if (member.PlayfabId == playfabId) {
            member.Status = status;
        }
    }
}

void ClanRequests::ToggleOfficer(const std::string& playfabId) {
    for (ClanMember& member : Profile()->Clan().State().Members) {
        if (member.PlayfabId == playfabId) {
            member.Status = ToggledOfficer(member.Status);
        }
    }
}

// Nothing local changes on success, so the callback only passes the result on.
void ClanRequests::Invite(const std::string& playfabId, SuccessCallback completion) {
    StartRequest(static_cast<bool>(completion));
    Server()->Requests().InviteToClan(ClanId(), playfabId,
                                      [completion](bool success) { EndRequest(completion, success, true); });
}

// Lets an applicant in. The completion runs first, before the join request leaves the chat and the
// join notice is posted, so it must not expect either to have happened.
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
            // Takes away only the first join request of the applicant, whereas RemoveApplication
            // clears them all.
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

// Sends the same server request as RemoveApplication, but shows no input blocker and leaves the
// chat's join requests alone.
void ClanRequests::RemoveInvitation(const std::string& clanId, const std::string& playfabId,
                                    SuccessCallback completion) {
    Server()->Requests().RemoveClanInvite(clanId, playfabId, [completion](const ClanMember*, bool success) {
        if (completion) {
            completion(success);
        }
    });
}

// Checks the local restrictions, then leaves the joining to JoinClan and turns its Error into a
// JoinResult. Both checks answer with Restricted before anything is sent.
void ClanRequests::TryJoin(const ClanInfo& clan, const std::string& source, std::function<void(JoinResult)> completion,
                           bool ignoreLeaveCooldown) {
    // Captures the completion by reference, which holds only because it is called before TryJoin
    // returns; it must not be stored or passed to a request.
    const auto restricted = [&completion](const std::string& text) {
        UI::ShowGlobalMessage(text);
        if (completion) {
            completion(JoinResult::Restricted);
        }
    };
    if (const std::optional<std::string> restriction =
            Profile()->Clan().GetJoinRestriction(clan.Id, ignoreLeaveCooldown)) {
        restricted(*restriction);
        return;
    }
    // The level counts only for open clans, since a closed one is merely asked. With MinLevel 10,
    // a player of level 10 passes and one of level 9 is stopped.
    if (clan.Open && clan.MinLevel > Profile()->MainChain().Level()) {
        restricted(Localized("clan_ui.join_level_restriction", clan.MinLevel));
        return;
    }
    const bool open = clan.Open;
    // This lambda is never empty, so JoinClan shows the input blocker even when the caller gave no
    // completion.
    JoinClan(clan, source, [open, completion](Error error) {
        JoinResult result = JoinResult::Error;
        if (error == Error::NoError) {
            if (!open) {
                UI::ShowGlobalMessage(Localized("clan_ui.join_request"));
            }
            result = open ? JoinResult::Joined : JoinResult::Ask;
        }
        // Only the Default error needs a message here, as JoinClan has already shown its own for
        // NoMembers and Full.
        if (error == Error::Default) {
            UI::ShowGlobalMessage(Localized("socket_network.connection.error"));
        }
        if (completion) {
            completion(result);
        }
    });
}

// Fetches the member list first to see whether there is room, then asks the server to accept the
// player. The blocker stays up across both requests, and each way out ends it exactly once.
void ClanRequests::JoinClan(const ClanInfo& clan, const std::string& source, std::function<void(Error)> completion) {
    StartRequest(static_cast<bool>(completion));
    Ref<ClanRequests> self(this);
    const ClanInfo joined = clan;
    const std::string clanId = clan.Id;
    GetMembers(clanId, [self, joined, clanId, source, completion](const std::vector<ClanMember>* members) {
        if (!members) {
            UI::ShowGlobalMessage(Localized("clan_ui.no_members"));
            EndRequest(completion, Error::NoMembers, true);
            return;
        }
        const Ref<ClanConfig>& config = self->Profile()->Clan().Config();
        // Without a config the limit is not checked here and the server decides. With MaxMembers
        // 30, a clan of 30 is full and one of 29 still takes the player.
        if (config && static_cast<std::int32_t>(members->size()) >= config->MaxMembers) {
            UI::ShowGlobalMessage(Localized("clan_ui.full_message"));
            EndRequest(completion, Error::Full, true);
            return;
        }
        self->Server()->Requests().AcceptClanInvitation(
            clanId, self->PlayfabId(), [self, joined, source, completion](const ClanMember* reply, bool success) {
                if (!success || !reply) {
                    EndRequest(completion, Error::Default, true);
                    return;
                }
                // The server tells by the status whether the player is in or has only applied;
                // both count as NoError.
                if (reply->Status == ClanMemberStatus::RequestJoin) {
                    self->Profile()->Clan().AskToJoin(joined.Id);
                } else {
                    self->Profile()->Clan().Join(joined, *reply, source);
                    // Follows Join so that the notice goes to the new clan, whose id
                    // PostChatMessage reads.
                    self->PostChatMessage(self->PlayfabId(), ClanMessageType::Join, true);
                }
                EndRequest(completion, Error::NoError, true);
            });
    });
}

// Requests an offer and queues its popup. Force skips the CanShowJoinOffer check, but not those
// for a profile, a cheater or a config.
void ClanRequests::TryShowJoinOffer(bool force) {
    if (!Profile() || Profile()->IsCheater()) {
        return;
    }
    ClanComponent& clan = Profile()->Clan();
    if (!clan.Config() || (!force && !clan.CanShowJoinOffer())) {
        return;
    }
    // Remembered so that ShowJoinOffer can tell whether the player has changed clans while the
    // request and the popup queue took their time.
    const std::string clanId = clan.Id();
    const Ref<HeroStatsFromMeta>& stats = Profile()->Equip().Stats();
    const std::int32_t power = stats ? static_cast<std::int32_t>(stats->Power) : 0;
    Ref<ClanRequests> self(this);
    Server()->Requests().GetClanJoinOffer(Profile()->MainChain().Level(), power, clan.Config()->JoinOffer.Count,
                                          [self, force, clanId](const ClanJoinOfferResponse* reply, bool success) {
                                              if (!success || !reply || reply->Clans.empty()) {
                                                  return;
                                              }
                                              // The queued action runs later than this callback,
                                              // so it carries its own copy of the reply.
                                              const ClanJoinOfferResponse offer = *reply;
                                              UI::RegisterPopupAction([self, force, clanId, offer]() {
                                                  return self->ShowJoinOffer(offer, force, clanId);
                                              });
                                          });
}

Handle<SceneObject> ClanRequests::ShowJoinOffer(const ClanJoinOfferResponse& offer, bool force,
                                                const std::string& clanId) {
    if (!Profile()) {
        return {};
    }
    ClanComponent& clan = Profile()->Clan();
    // Checked again because the popup's turn may come long after the request: the offer may have
    // been shown or the clan changed meanwhile. Force skips both conditions.
    if (!force && (!clan.CanShowJoinOffer() || clan.Id() != clanId)) {
        return {};
    }
    const Handle<SceneObject> popup = UI::ShowPopup(clan.Config()->JoinOffer.Popup);
    if (!popup) {
        return {};
    }
    if (const Handle<ClanJoinOfferUI> view = popup->GetComponent<ClanJoinOfferUI>()) {
        view->Init(&offer.Clans, offer.MyClanScore);
    }
    // Reached only when the popup really opened, so a failed one does not count as shown.
    clan.MarkJoinOfferShown();
    return popup;
}

}
