#include "server/ClanChatLog.h"

#include <algorithm>

namespace server {

namespace {

constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS clan_messages (
    clan TEXT NOT NULL, stamp INTEGER NOT NULL, type INTEGER NOT NULL, sender TEXT NOT NULL, text TEXT NOT NULL,
    removed INTEGER NOT NULL DEFAULT 0, gift TEXT NOT NULL DEFAULT '', help TEXT NOT NULL DEFAULT '[]',
    PRIMARY KEY (clan, stamp));
)sql";

constexpr const char* Columns = "stamp, type, sender, text, removed, gift, help";

}

ClanChatLog::ClanChatLog(ServerContext context) : _context(context) {
    _context.Data.Execute(Tables);
}

long long ClanChatLog::NextStamp(const std::string& clanId) {
    Statement select = _context.Data.Prepare("SELECT MAX(stamp) FROM clan_messages WHERE clan = ?");
    select.Bind(1, clanId);
    select.Step();
    return std::max(_context.Clock.Now(), select.Integer(0) + 1);
}

Json ClanChatLog::Post(const std::string& clanId, int type, const std::string& sender, const std::string& text,
                       const std::string& gift) {
    const long long stamp = NextStamp(clanId);
    _context.Data.Prepare("INSERT INTO clan_messages (clan, stamp, type, sender, text, gift) VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, clanId)
        .Bind(2, stamp)
        .Bind(3, type)
        .Bind(4, sender)
        .Bind(5, text)
        .Bind(6, gift)
        .Run();
    _context.Data
        .Prepare("DELETE FROM clan_messages WHERE clan = ?1 AND stamp <= "
                 "(SELECT stamp FROM clan_messages WHERE clan = ?1 ORDER BY stamp DESC LIMIT 1 OFFSET ?2)")
        .Bind(1, clanId)
        .Bind(2, MostKept)
        .Run();
    return *Find(clanId, stamp);
}

ClanChatLog::StoredMessage ClanChatLog::Read(Statement& select) {
    return {.Timestamp = select.Integer(0),
            .Type = select.Integer(1),
            .Sender = select.Text(2),
            .Text = select.Text(3),
            .Removed = select.Integer(4) != 0,
            .Gift = select.Text(5),
            .Help = select.Text(6)};
}

Json ClanChatLog::ToJson(const StoredMessage& message) {
    Json help = Json::parse(message.Help, nullptr, false);
    return {{"Timestamp", message.Timestamp},
            {"Type", message.Type},
            {"Sender", message.Sender},
            {"Message", message.Text},
            {"Removed", message.Removed},
            {"Gift", message.Gift},
            {"Help", help.is_array() ? help : Json::array()}};
}

Json ClanChatLog::ToJson(const std::vector<StoredMessage>& messages) {
    Json list = Json::array();
    for (const StoredMessage& message : messages) {
        list.push_back(ToJson(message));
    }
    return list;
}

std::optional<Json> ClanChatLog::Find(const std::string& clanId, long long stamp) const {
    Statement select =
        _context.Data.Prepare(std::string("SELECT ") + Columns + " FROM clan_messages WHERE clan = ? AND stamp = ?");
    select.Bind(1, clanId).Bind(2, stamp);
    if (!select.Step()) {
        return std::nullopt;
    }
    return ToJson(Read(select));
}

std::optional<Json> ClanChatLog::FindLatest(const std::string& clanId, int type, const std::string& sender,
                                            long long since) const {
    Statement select = _context.Data.Prepare(
        std::string("SELECT ") + Columns +
        " FROM clan_messages WHERE clan = ? AND type = ? AND sender = ? AND stamp >= ? ORDER BY stamp DESC LIMIT 1");
    select.Bind(1, clanId).Bind(2, type).Bind(3, sender).Bind(4, since);
    if (!select.Step()) {
        return std::nullopt;
    }
    return ToJson(Read(select));
}

long long ClanChatLog::LatestStamp(const std::string& clanId, int type, const std::string& sender) const {
    Statement select =
        _context.Data.Prepare("SELECT MAX(stamp) FROM clan_messages WHERE clan = ? AND type = ? AND sender = ?");
    select.Bind(1, clanId).Bind(2, type).Bind(3, sender);
    select.Step();
    return select.Integer(0);
}

void ClanChatLog::MarkRemoved(const std::string& clanId, long long stamp) {
    _context.Data.Prepare("UPDATE clan_messages SET removed = 1 WHERE clan = ? AND stamp = ?")
        .Bind(1, clanId)
        .Bind(2, stamp)
        .Run();
}

void ClanChatLog::SetHelp(const std::string& clanId, long long stamp, const Json& help) {
    _context.Data.Prepare("UPDATE clan_messages SET help = ? WHERE clan = ? AND stamp = ?")
        .Bind(1, help.dump())
        .Bind(2, clanId)
        .Bind(3, stamp)
        .Run();
}

std::vector<ClanChatLog::StoredMessage> ClanChatLog::Recent(const std::string& clanId, int count) const {
    Statement select = _context.Data.Prepare(std::string("SELECT ") + Columns +
                                             " FROM clan_messages WHERE clan = ? ORDER BY stamp DESC LIMIT ?");
    select.Bind(1, clanId).Bind(2, count);
    std::vector<StoredMessage> messages;
    while (select.Step()) {
        messages.push_back(Read(select));
    }
    std::ranges::reverse(messages);
    return messages;
}

void ClanChatLog::Forget(const std::string& clanId) {
    _context.Data.Prepare("DELETE FROM clan_messages WHERE clan = ?").Bind(1, clanId).Run();
}

}
