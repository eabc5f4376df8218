/*
 * Orders a clan's chat for one reading player and counts the entries that need that player's
 * attention. Sort and CountImportant both rest on GetPriority, so the badge and the order agree on
 * what matters. The same entry can rank differently for two readers.
 */
#include "meta/clans/ClanMessage.h"

#include <algorithm>

namespace game {

void ClanMessage::Copy(const ClanMessage& other) {
    Timestamp = other.Timestamp;
    Type = other.Type;
    Sender = other.Sender;
    Message = other.Message;
    Gift = other.Gift;
    Help = other.Help;
}

namespace {

// With HelpAmount 3, another player's request ranks as Help at 2 answers and Common at 3, while
// the reader's own is Common at 2 and HelpMe at 3. A request the reader has answered is Common.
ClanMessage::Priority BoostPriority(const ClanMessage& message, const ClanMessage::Reader& reader) {
    if (std::ranges::find(message.Help, reader.PlayerId) != message.Help.end()) {
        return ClanMessage::Priority::Common;
    }
    const bool own = message.Sender == reader.PlayerId;
    if (!own && message.GiftAmount() < reader.HelpAmount) {
        return ClanMessage::Priority::Help;
    }
    if (own && message.GiftAmount() >= reader.HelpAmount) {
        return ClanMessage::Priority::HelpMe;
    }
    return ClanMessage::Priority::Common;
}

}

ClanMessage::Priority ClanMessage::GetPriority(const ClanMessage& message, const Reader& reader) {
    switch (message.Type) {
    case ClanMessageType::JoinRequest:
        return Priority::Join;
    case ClanMessageType::Pass:
        // The reader's own pass, and those up to the claimed mark, no longer stand out.
        if (message.Sender != reader.PlayerId && message.Timestamp > reader.PassId) {
            return Priority::Pass;
        }
        return Priority::Common;
    case ClanMessageType::Boost:
        return BoostPriority(message, reader);
    default:
        return Priority::Common;
    }
}

void ClanMessage::Sort(std::vector<ClanMessage>& messages, const Reader& reader) {
    // Stable, so entries equal in priority and time keep their order.
    std::ranges::stable_sort(messages, [&reader](const ClanMessage& left, const ClanMessage& right) {
        const Priority leftPriority = GetPriority(left, reader);
        const Priority rightPriority = GetPriority(right, reader);
        if (leftPriority != rightPriority) {
            return leftPriority < rightPriority;
        }
        return left.Timestamp < right.Timestamp;
    });
}

int ClanMessage::CountImportant(const std::vector<ClanMessage>& messages, const Reader& reader) {
    return static_cast<int>(std::ranges::count_if(
        messages, [&reader](const ClanMessage& message) { return GetPriority(message, reader) > Priority::Common; }));
}

}
