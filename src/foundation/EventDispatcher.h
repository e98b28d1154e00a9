#pragma once
// The game's in-process publish and subscribe registry: event name → handlers, with one plain
// channel and typed channels. A typed dispatch calls the typed handlers, then the plain ones.
// No lock: main thread only. A handler that throws ends its dispatch and the exception reaches
// the raiser.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/Callback.h"

template <class T>
class ParamedEventDispatcher {
  public:
    void RegisterEvent(const std::string& name, const Callback<T>& callback, bool reg) {
        if (reg) {
            mEventList[name].push_back(callback);
            return;
        }
        auto it = mEventList.find(name);
        if (it == mEventList.end()) return;
        auto& list = it->second;
        for (auto r = list.rbegin(); r != list.rend(); ++r)
            if (*r == callback) {
                list.erase(std::next(r).base());
                return;
            }
    }
    void Dispatch(const std::string& name, const T& value) {
        auto it = mEventList.find(name);
        if (it == mEventList.end()) return;
        auto snapshot = it->second;  // changes during the dispatch apply to later ones
        for (auto& h : snapshot) h.fn(value);
    }
    size_t Count(const std::string& name) const {
        auto it = mEventList.find(name);
        return it == mEventList.end() ? 0 : it->second.size();
    }
    size_t TotalCount() const {
        size_t n = 0;
        for (auto& [k, v] : mEventList) n += v.size();
        return n;
    }
    void Clear() { mEventList.clear(); }

    std::map<std::string, std::vector<Callback<T>>> mEventList;
};

class EventDispatcher {
  public:
    static void RegisterEvent(const std::string& name, const Callback<>& callback, bool reg);
    static void RegisterEvent(const std::string& name, const Callback<std::string>& callback, bool reg);
    static void RegisterEvent(const std::string& name, const Callback<float>& callback, bool reg);
    static void RegisterEvent(const std::string& name, const Callback<engine::Vector3>& callback, bool reg);
    static void RegisterEvent(const std::string& name, const Callback<bool>& callback, bool reg);
    static void RegisterEvent(const std::string& name, const Callback<int64_t>& callback, bool reg);

    static void Dispatch(const std::string& name);
    static void Dispatch(const std::string& name, const std::string& value);
    static void Dispatch(const std::string& name, const char* value) { Dispatch(name, std::string(value)); }
    static void Dispatch(const std::string& name, float value);
    static void Dispatch(const std::string& name, engine::Vector3 value);
    static void Dispatch(const std::string& name, bool value);
    static void Dispatch(const std::string& name, int64_t value);

    // Registered handlers of a name on all channels, and in total (tests watch for growth).
    static size_t HandlerCount(const std::string& name);
    static size_t TotalHandlerCount();
    static void Reset();
};
