#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The kinds of clan chat entries.
enum class ClanMessageType : std::int32_t {
    Message = 0,
    JoinRequest = 1,
    Join = 2,
    Leave = 3,
    Boost = 4,  ///< A request for help.
    Pass = 5,   ///< A member bought a pass.
    System = 6
};

/// One entry of a clan's chat; its time is its identity within the chat.
struct ClanMessage {
    /// How far up the chat an entry stands; the chat lists the lowest first.
    enum class Priority : std::int32_t { Common = 0, HelpMe = 5, Help = 6, Pass = 10, Join = 100 };

    /// What the chat's order needs to know of the reading player.
    struct Reader {
        std::string PlayerId;
        std::int32_t PassId = 0;      ///< The newest pass message already claimed.
        std::int32_t HelpAmount = 0;  ///< The answers that complete a help request.
    };

    std::int32_t Timestamp = 0;
    ClanMessageType Type = ClanMessageType::Message;
    std::string Sender;             ///< The author; for a join request, the applicant.
    std::string Message;            ///< For a join request, the applicant's id.
    bool Removed = false;           ///< Deleted for everybody by a leader or officer.
    std::string Gift;               ///< A help request's option, or the pass bought.
    std::vector<std::string> Help;  ///< Who answered a help request.

    int GiftAmount() const { return static_cast<int>(Help.size()); }
    /// Takes over another message's contents and keeps this one's removal.
    void Copy(const ClanMessage& other);

    static Priority GetPriority(const ClanMessage& message, const Reader& reader);
    /// By priority, then by time; what the chat shows from top to bottom.
    static void Sort(std::vector<ClanMessage>& messages, const Reader& reader);
    /// The entries that light the chat's badge.
    static int CountImportant(const std::vector<ClanMessage>& messages, const Reader& reader);
};

}
