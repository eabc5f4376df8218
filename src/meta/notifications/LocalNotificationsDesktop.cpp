/*
 * Emulates a phone's notification service on top of the preferences. Every schedule or cancel call
 * loads or replaces the whole stored list and writes it back, so the store is the single source of
 * truth and no copy of pending entries is kept in memory. Nothing here fires during a run: an
 * entry that falls due stays stored until the next Start, which moves it to the delivered list and
 * shows it. The configuration must be set before Start.
 */
#include "meta/notifications/LocalNotificationsDesktop.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/format/DateTime.h"
#include "engine/object/Log.h"
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>

namespace game {

static std::int64_t LocalNow() {
    return DateTimeExtensions::ToUnixTimestamp(engine::DateTime::Now());
}

std::vector<LocalNotificationsDesktop::Scheduled> LocalNotificationsDesktop::Load() {
    std::vector<Scheduled> scheduled;
    const std::string stored = engine::Preferences::GetString(ScheduledKey, "[]");
    engine::Json list;
    try {
        list = engine::Json::Parse(stored);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Scheduled notifications unreadable: ") + error.what());
        // Unreadable text counts as an empty list, so start-up goes on, and the next Save replaces
        // it.
        return scheduled;
    }
    if (!list.IsArray()) {
        return scheduled;
    }
    for (const engine::Json& item : list.Items()) {
        const engine::Json* id = item.Find("Id");
        const engine::Json* text = item.Find("Text");
        const engine::Json* time = item.Find("Time");
        const engine::Json* chanel = item.Find("Chanel");
        if (!id || !text || !time || !chanel || !id->IsInteger() || !text->IsText() || !time->IsInteger() ||
            !chanel->IsText()) {
            // One malformed entry is skipped without losing the others. It is gone from the store
            // after the next Save, which writes only what Load returned.
            continue;
        }
        scheduled.push_back({static_cast<int>(id->AsInteger()), text->AsText(), time->AsInteger(), chanel->AsText()});
    }
    return scheduled;
}

void LocalNotificationsDesktop::Save(const std::vector<Scheduled>& scheduled) {
    engine::Json list = engine::Json::Parse("[]");
    for (const Scheduled& item : scheduled) {
        list.Append(engine::Json::MakeObject({{"Id", engine::Json(static_cast<std::int64_t>(item.Id))},
                                              {"Text", engine::Json(item.Text)},
                                              {"Time", engine::Json(item.Time)},
                                              {"Chanel", engine::Json(item.Chanel)}}));
    }
    engine::Preferences::SetString(ScheduledKey, list.Dump());
    engine::Preferences::Flush();
}

void LocalNotificationsDesktop::Start() {
    RegisterChanels();
    const std::int64_t now = LocalNow();
    std::vector<Scheduled> scheduled = Load();
    _delivered.clear();
    for (const Scheduled& item : scheduled) {
        // The same now serves this test and the removal below, so each entry lands on exactly one
        // side. With now at 1000, an entry for 1000 is delivered and one for 1001 stays scheduled.
        if (item.Time <= now) {
            _delivered.push_back(item);
            engine::Log::Info("Notification delivered while away: " + item.Text);
        }
    }
    std::erase_if(scheduled, [now](const Scheduled& item) { return item.Time <= now; });
    // The stable sort keeps entries due at the same second in their stored order.
    std::stable_sort(_delivered.begin(), _delivered.end(),
                     [](const Scheduled& left, const Scheduled& right) { return left.Time < right.Time; });
    // The shortened list is written before the message appears, so the delivered entries are not
    // shown again at the next start.
    Save(scheduled);
    ShowDelivered();
}

void LocalNotificationsDesktop::ShowDelivered() const {
    if (_delivered.empty()) {
        return;
    }
    // A phone would have put these in its tray while the game was closed; here they wait in one box.
    std::string text;
    for (const Scheduled& item : _delivered) {
        // The blank line goes between texts only, not before the first.
        text += text.empty() ? "" : "\n\n";
        text += item.Text;
    }
    SystemMessageUI::Show({
        .MainText = text,
        .Caption = Localized("notifications_ui.title"),
        .OkButtonText = Localized("OK_Button_Text"),
    });
}

void LocalNotificationsDesktop::RegisterChanels() {
    // An existing channel is never updated: only ids not yet known are added.
    std::string known = engine::Preferences::GetString(ChanelsKey, "");
    for (const std::string& id : Config.ChanelIds()) {
        // Ids are matched as whole lines. With "promo2" known, the searched text is "\npromo2\n",
        // which does not contain "\npromo\n", so "promo" is still added. The newline put before
        // the known ids lets the first one match too. An id repeated in the configuration is added
        // once, because known grows inside the loop.
        const std::string marked = "\n" + id + "\n";
        if (("\n" + known).find(marked) != std::string::npos) {
            continue;
        }
        known += id + "\n";
    }
    // No flush here; the Save later in Start does it.
    engine::Preferences::SetString(ChanelsKey, known);
}

void LocalNotificationsDesktop::ScheduleNotification(int id, const std::string& text, std::int64_t time,
                                                     const std::string& chanel, const std::string&,
                                                     const std::string&) {
    std::vector<Scheduled> scheduled = Load();
    // An id is held at most once: scheduling it again replaces the earlier entry and moves it to
    // the end. The icons are not stored.
    std::erase_if(scheduled, [id](const Scheduled& item) { return item.Id == id; });
    scheduled.push_back({id, text, time, chanel});
    Save(scheduled);
}

void LocalNotificationsDesktop::CancelNotification(int id) {
    std::vector<Scheduled> scheduled = Load();
    std::erase_if(scheduled, [id](const Scheduled& item) { return item.Id == id; });
    Save(scheduled);
}

void LocalNotificationsDesktop::CancelAllNotifications() {
    // Empties only the scheduled list; the known channels and this run's delivered entries remain.
    Save({});
}

bool LocalNotificationsDesktop::IsNotificationScheduled(int id) const {
    const std::vector<Scheduled> scheduled = Load();
    const std::int64_t now = LocalNow();
    // An entry already due but not yet collected by Start no longer counts as scheduled.
    return std::any_of(scheduled.begin(), scheduled.end(),
                       [&](const Scheduled& item) { return item.Id == id && item.Time > now; });
}

void LocalNotificationsDesktop::RequestNotificationPermission(std::function<void(PermissionStatus)> onComplete) {
    // The desktop asks no one: posting is always allowed.
    if (onComplete) {
        onComplete(PermissionStatus::Allowed);
    }
}

std::optional<PermissionStatus> LocalNotificationsDesktop::GetSystemPermissionStatus() const {
    return PermissionStatus::Allowed;
}

}
