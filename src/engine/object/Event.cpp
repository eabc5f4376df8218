#include "engine/object/Event.h"

#include <algorithm>

namespace engine {
namespace {

/// The room that every subscriber list has from the start: an event of a unit's life takes a list that another event
/// let go of, and most take a few subscribers, so a list that had held one would grow in the middle of a battle.
constexpr std::size_t FirstRoom = 4;

/// Subscriber lists that their events have let go of, empty but with their room, for the next event to subscribe.
/// One store a thread, as events live on any thread; never destroyed, since statics release their events at exit.
std::vector<void*>& SpareLists() {
    thread_local std::vector<void*>& spare = *new std::vector<void*>;
    return spare;
}

}

EventBase::EventBase(const EventBase& other) : _list(other._list) {
    if (_list) {
        ++_list->Users;
    }
}

EventBase& EventBase::operator=(const EventBase& other) {
    EventBase copy = other;
    std::swap(_list, copy._list);
    return *this;
}

bool EventBase::HasSubscribers() const {
    return _list && std::ranges::any_of(_list->Subscribers, &Subscriber::IsLive);
}

void EventBase::Remove(Subscription subscription) {
    if (_list) {
        std::erase_if(Edit(), [&](const Subscriber& subscriber) { return subscriber.Id == subscription; });
    }
}

void EventBase::Clear() {
    if (!_list || _list->Users > 1) {
        Release();
        return;
    }
    // A subscriber's kept object may touch this event as it goes, so the list is empty before any of them goes.
    std::vector<Subscriber> dropped = std::move(_list->Subscribers);
    _list->Subscribers.clear();
    dropped.clear();
    if (_list && _list->Users == 1 && _list->Subscribers.empty()) {
        _list->Subscribers = std::move(dropped);
    }
}

void EventBase::Release() {
    List* list = std::exchange(_list, nullptr);
    if (list && --list->Users == 0) {
        // Its kept objects go now, as they would if it were deleted.
        list->Subscribers.clear();
        SpareLists().push_back(list);
    }
}

Subscription EventBase::Append(Subscriber subscriber) {
    static uint64_t lastId = 0;

    std::vector<Subscriber>& subscribers = Edit();
    if (subscribers.size() == subscribers.capacity()) {
        std::erase_if(subscribers, [](const Subscriber& other) { return !other.IsLive(); });
    }
    subscriber.Id = static_cast<Subscription>(++lastId);
    return subscribers.emplace_back(std::move(subscriber)).Id;
}

void EventBase::RemoveLast(ObjectId owner, const MethodBytes& method) {
    if (!_list) {
        return;
    }
    for (ptrdiff_t index = std::ssize(_list->Subscribers) - 1; index >= 0; --index) {
        const Subscriber& subscriber = _list->Subscribers[index];
        if (subscriber.Owner == owner && subscriber.Method == method) {
            std::vector<Subscriber>& subscribers = Edit();
            subscribers.erase(subscribers.begin() + index);
            return;
        }
    }
}

void EventBase::RemoveAllOf(ObjectId owner) {
    if (_list) {
        std::erase_if(Edit(), [&](const Subscriber& subscriber) { return subscriber.Owner == owner; });
    }
}

std::vector<EventBase::Subscriber>& EventBase::Edit() {
    const auto takeList = [] {
        std::vector<void*>& spare = SpareLists();
        if (spare.empty()) {
            List* made = new List;
            made->Subscribers.reserve(FirstRoom);
            return made;
        }
        List* list = static_cast<List*>(spare.back());
        spare.pop_back();
        list->Users = 1;
        return list;
    };
    if (!_list) {
        _list = takeList();
    } else if (_list->Users > 1) {
        --_list->Users;
        List* copy = takeList();
        copy->Subscribers = _list->Subscribers;
        _list = copy;
    }
    return _list->Subscribers;
}

}
