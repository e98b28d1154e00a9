/*
 * Keeps the handlers of named events in one lazily created registry, with a plain channel and one
 * channel per payload type. Registration picks the channel by the callback's type. A typed
 * dispatch runs the typed handlers of that name and then falls through to the plain dispatch, so a
 * plain handler hears every dispatch of its name but gets no value. Reset drops all registrations,
 * and the next use starts with an empty registry.
 */
#include "foundation/EventDispatcher.h"

#include "engine/core/engine.h"

namespace {

struct Registry {
    std::map<std::string, std::vector<Callback<>>> mEventList;
    ParamedEventDispatcher<std::string> mStringEventDispatcher;
    ParamedEventDispatcher<float> mFloatEventDispatcher;
    ParamedEventDispatcher<engine::Vector3> mVector3EventDispatcher;
    ParamedEventDispatcher<bool> mBoolEventDispatcher;
    ParamedEventDispatcher<int64_t> mLongEventDispatcher;
};

// Null before the first use and again after Reset, so do not hold a reference from R() across a
// Reset.
Registry* gRegistry = nullptr;

Registry& R() {
    if (!gRegistry) {
        gRegistry = new Registry();
        // Tied to creation, so a registry made after a reset gets its own teardown hook.
        engine::Engine::AtReset([] { EventDispatcher::Reset(); });
    }
    return *gRegistry;
}

}  // namespace

// Deleting null does nothing, so calling this twice or before any registration is harmless.
void EventDispatcher::Reset() {
    delete gRegistry;
    gRegistry = nullptr;
}

void EventDispatcher::RegisterEvent(const std::string& name, const Callback<>& callback, bool reg) {
    auto& map = R().mEventList;
    if (reg) {
        // Duplicates are kept: a handler registered twice runs twice and must be removed twice.
        map[name].push_back(callback);
        return;
    }
    auto it = map.find(name);
    if (it == map.end()) return;
    auto& list = it->second;
    // Searches from the back, so the newest equal registration goes first and the order of the
    // others stays. Equality is by owner and operation, so a freshly built Callback matches.
    for (auto r = list.rbegin(); r != list.rend(); ++r)
        if (*r == callback) {
            // base() points one past the element a reverse iterator refers to, hence the step with
            // next. The erase invalidates the iterators, so the loop must end here.
            list.erase(std::next(r).base());
            return;
        }
}

void EventDispatcher::RegisterEvent(const std::string& name, const Callback<std::string>& callback,
                                    bool reg) {
    R().mStringEventDispatcher.RegisterEvent(name, callback, reg);
}
void EventDispatcher::RegisterEvent(const std::string& name, const Callback<float>& callback, bool reg) {
    R().mFloatEventDispatcher.RegisterEvent(name, callback, reg);
}
void EventDispatcher::RegisterEvent(const std::string& name, const Callback<engine::Vector3>& callback,
                                    bool reg) {
    R().mVector3EventDispatcher.RegisterEvent(name, callback, reg);
}
void EventDispatcher::RegisterEvent(const std::string& name, const Callback<bool>& callback, bool reg) {
    R().mBoolEventDispatcher.RegisterEvent(name, callback, reg);
}
void EventDispatcher::RegisterEvent(const std::string& name, const Callback<int64_t>& callback, bool reg) {
    R().mLongEventDispatcher.RegisterEvent(name, callback, reg);
}

void EventDispatcher::Dispatch(const std::string& name) {
    auto& map = R().mEventList;
    auto it = map.find(name);
    if (it == map.end()) return;
    // Handlers may register or remove during the call, which would invalidate iteration over the
    // live list. With the copy, a handler removed midway still runs this time and one added waits
    // for the next dispatch.
    auto snapshot = it->second;
    for (auto& h : snapshot) h.fn();
}

// Text literals arrive through the const char* overload in the header; without it a pointer would
// convert to bool rather than to std::string.
void EventDispatcher::Dispatch(const std::string& name, const std::string& value) {
    R().mStringEventDispatcher.Dispatch(name, value);
    Dispatch(name);
}
void EventDispatcher::Dispatch(const std::string& name, float value) {
    R().mFloatEventDispatcher.Dispatch(name, value);
    Dispatch(name);
}
void EventDispatcher::Dispatch(const std::string& name, engine::Vector3 value) {
    R().mVector3EventDispatcher.Dispatch(name, value);
    Dispatch(name);
}
void EventDispatcher::Dispatch(const std::string& name, bool value) {
    R().mBoolEventDispatcher.Dispatch(name, value);
    Dispatch(name);
}
// A plain int argument is ambiguous between float, bool and int64_t, so callers must pass the
// exact type.
void EventDispatcher::Dispatch(const std::string& name, int64_t value) {
    R().mLongEventDispatcher.Dispatch(name, value);
    Dispatch(name);
}

size_t EventDispatcher::HandlerCount(const std::string& name) {
    auto& r = R();
    // Uses find because operator[] would add an empty entry for each name asked about.
    auto it = r.mEventList.find(name);
    size_t n = it == r.mEventList.end() ? 0 : it->second.size();
    return n + r.mStringEventDispatcher.Count(name) + r.mFloatEventDispatcher.Count(name) +
           r.mVector3EventDispatcher.Count(name) + r.mBoolEventDispatcher.Count(name) +
           r.mLongEventDispatcher.Count(name);
}

size_t EventDispatcher::TotalHandlerCount() {
    auto& r = R();
    size_t n = 0;
    for (auto& [k, v] : r.mEventList) n += v.size();
    return n + r.mStringEventDispatcher.TotalCount() + r.mFloatEventDispatcher.TotalCount() +
           r.mVector3EventDispatcher.TotalCount() + r.mBoolEventDispatcher.TotalCount() +
           r.mLongEventDispatcher.TotalCount();
}
