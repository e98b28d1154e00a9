/*
 * Keeps handlers in a map from event type to a vector of records, and runs them synchronously on
 * the thread that raises the event. The public calls that touch the table take the same recursive
 * lock, so a handler may add, remove or raise events from inside a dispatch, while other threads
 * wait until that dispatch returns. Serial numbers let a dispatch tell the registration it started
 * with from one made while it ran.
 */
#include "foundation/events/AEventMgr.h"

#include "engine/core/engine.h"
#include "foundation/LogUtility.h"

AEventMgr::AEventMgr() {
    // The handler is static: a later engine must not inherit this one's.
    engine::Engine::AtReset([] { onManagerError = nullptr; });
}

AEventMgr::~AEventMgr() = default;

void AEventMgr::AddEvent(const std::string& eventType, const void* target, AEventAction action) {
    Add(eventType, target, std::move(action), false);
}

void AEventMgr::AddOnceEvent(const std::string& eventType, const void* target, AEventAction action) {
    Add(eventType, target, std::move(action), true);
}

void AEventMgr::Add(const std::string& eventType, const void* target, AEventAction action, bool once) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    Records& list = _eventInfoDic[eventType];
    if (Record* r = FindRecord(list, target)) {
        // Same target: the new handler takes the old one's place in the order.
        r->serial = nextSerial_++;
        // The fresh serial protects this registration from a removal that a running dispatch still
        // holds for the replaced one.
        r->info = AEventInfo(target, std::move(action), once);
        return;
    }
    // Serials start at 1, which leaves 0 free as the wildcard in RemoveRecord.
    list.push_back(Record{nextSerial_++, AEventInfo(target, std::move(action), once)});
}

// The pointer goes into the vector, so it holds only until the list is next added to or erased
// from.
AEventMgr::Record* AEventMgr::FindRecord(Records& list, const void* target) {
    for (auto& r : list)
        if (r.info.target == target) return &r;
    return nullptr;
}

void AEventMgr::RemoveEvent(const std::string& eventType, const void* target) {
    RemoveRecord(eventType, target, 0);
}

// serial 0 removes whatever is registered for the target.
void AEventMgr::RemoveRecord(const std::string& eventType, const void* target, uint64_t serial) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    auto it = _eventInfoDic.find(eventType);
    if (it == _eventInfoDic.end()) return;
    Records& list = it->second;
    for (auto r = list.begin(); r != list.end(); ++r) {
        if (r->info.target != target) continue;
        // Say a one-time handler with serial 5 registers again while it runs and gets 9: the
        // removal asking for 5 finds 9 here and leaves it.
        if (serial != 0 && r->serial != serial) return;
        list.erase(r);
        break;
    }
    // Dropping the emptied list keeps HasType true only for types that still have a handler.
    if (list.empty()) _eventInfoDic.erase(it);
}

void AEventMgr::RemoveEvent(const std::string& eventType) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    _eventInfoDic.erase(eventType);
}

// nextSerial_ keeps counting, so a serial held by a running dispatch cannot match a registration
// made after this.
void AEventMgr::Dispose() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    _eventInfoDic.clear();
    onManagerError = nullptr;
}

void AEventMgr::ThrowError(std::exception_ptr error) {
    if (onManagerError) onManagerError(error);
}

// Exceptions from the handler stop here, so the remaining handlers of a dispatch still get their
// turn.
void AEventMgr::Invoke(const std::string& eventType, const AEventInfo& info, const AEventArgs& args) {
    try {
        if (info.Action) info.Action(info.target, args);
    } catch (const std::exception& e) {
        LogUtility::ErrorFormat("AEventMgr: handler of {0} failed: {1}", eventType, std::string(e.what()));
        ThrowError(std::current_exception());
    } catch (...) {
        LogUtility::ErrorFormat("AEventMgr: handler of {0} failed", eventType);
        ThrowError(std::current_exception());
    }
}

void AEventMgr::DispathEvent(const std::string& eventType, const AEventArgs& args) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    auto it = _eventInfoDic.find(eventType);
    if (it == _eventInfoDic.end()) return;
    // The targets as they stand now: handlers added during the dispatch wait for the next one,
    // and a handler removed by an earlier one is not called.
    struct Key {
        const void* target;
        uint64_t serial;
    };
    std::vector<Key> keys;
    keys.reserve(it->second.size());
    for (auto& r : it->second) keys.push_back({r.info.target, r.serial});

    std::vector<Key> spent;
    for (const Key& k : keys) {
        // Looked up afresh each round, because the previous handler may have erased the type or
        // moved its records. The search goes by target alone, so a handler replaced in the
        // meantime runs in its new form.
        auto cur = _eventInfoDic.find(eventType);
        if (cur == _eventInfoDic.end()) break;
        Record* r = FindRecord(cur->second, k.target);
        if (!r) continue;
        // A copy: the handler may replace or remove its own registration while it runs.
        AEventInfo info = r->info;
        if (info.once) spent.push_back({k.target, r->serial});
        Invoke(eventType, info, args);
    }
    // One-time records leave after the loop, matched by serial so that a re-registration survives.
    for (const Key& k : spent) RemoveRecord(eventType, k.target, k.serial);
}

void AEventMgr::DispathEvent(const std::string& eventType, const void* target, const AEventArgs& args) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    auto it = _eventInfoDic.find(eventType);
    if (it == _eventInfoDic.end()) return;
    Record* r = FindRecord(it->second, target);
    if (!r) return;
    AEventInfo info = r->info;
    // Removed before the call, so raising the event again from inside the handler does not run it
    // twice; r is invalid from here on, hence the copy.
    if (info.once) RemoveRecord(eventType, target, r->serial);
    Invoke(eventType, info, args);
}

void AEventMgr::DispathLuaEvent(const std::string& eventType, const AEventArgs& args) {
    DispathEvent(eventType, args);
}

size_t AEventMgr::Count(const std::string& eventType) const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    auto it = _eventInfoDic.find(eventType);
    return it == _eventInfoDic.end() ? 0 : it->second.size();
}

size_t AEventMgr::TotalCount() const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    size_t n = 0;
    for (auto& [type, list] : _eventInfoDic) n += list.size();
    return n;
}

bool AEventMgr::HasType(const std::string& eventType) const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return _eventInfoDic.count(eventType) != 0;
}
