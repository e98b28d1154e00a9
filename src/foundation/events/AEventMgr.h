#pragma once
// The registry of the connection events ("Evt_CONNECT_SUCCESS", "Evt_CONNECT_ERROR",
// "Evt_CONNECT_CLOSE"). One handler per target and event type; registering again for the same
// target replaces the handler and keeps its place. Handlers run in registration order, under the
// table's re-entrant lock, and a handler that throws never reaches the raiser.
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/BaseMonoManager.h"
#include "foundation/Callback.h"

// The argument list of a dispatch: the connection id (int32_t) and a text (std::string).
using AEventArgs = std::vector<std::any>;
// Receives the target it was registered for and the argument list.
using AEventAction = Callback<const void*, const AEventArgs&>;

struct AEventInfo {
    AEventInfo(const void* target, AEventAction action, bool once)
        : target(target), once(once), Action(std::move(action)) {}
    const void* target;
    bool once;
    AEventAction Action;
};

class AEventMgr : public BaseMonoManager<AEventMgr> {
  public:
    static inline const std::string Evt_CONNECT_SUCCESS = "Evt_CONNECT_SUCCESS";
    static inline const std::string Evt_CONNECT_ERROR = "Evt_CONNECT_ERROR";
    static inline const std::string Evt_CONNECT_CLOSE = "Evt_CONNECT_CLOSE";

    // Gets every exception a handler throws (after it is logged). Cleared by Dispose and when
    // the engine is torn down.
    static inline std::function<void(std::exception_ptr)> onManagerError;

    AEventMgr();
    ~AEventMgr() override;

    virtual void AddEvent(const std::string& eventType, const void* target, AEventAction action);
    virtual void AddOnceEvent(const std::string& eventType, const void* target, AEventAction action);
    virtual void RemoveEvent(const std::string& eventType, const void* target);
    virtual void RemoveEvent(const std::string& eventType);
    virtual void Dispose();
    virtual void DispathEvent(const std::string& eventType, const void* target, const AEventArgs& args);
    virtual void DispathEvent(const std::string& eventType, const AEventArgs& args);
    virtual void DispathLuaEvent(const std::string& eventType, const AEventArgs& args);

    // A member function of the target: obj->member(args).
    template <class T>
    void AddEvent(const std::string& eventType, T* target, void (T::*member)(const AEventArgs&)) {
        AddEvent(eventType, target, MemberAction(target, member));
    }
    template <class T>
    void AddOnceEvent(const std::string& eventType, T* target, void (T::*member)(const AEventArgs&)) {
        AddOnceEvent(eventType, target, MemberAction(target, member));
    }

    // Any callable, identified by an explicit owner and key.
    static AEventAction MakeAction(const void* owner, std::string key,
                                   std::function<void(const void*, const AEventArgs&)> fn) {
        return {{owner, std::move(key)}, std::move(fn)};
    }

    static void ThrowError(std::exception_ptr error);

    // Registrations of one type, and in total (tests watch these for growth).
    size_t Count(const std::string& eventType) const;
    size_t TotalCount() const;
    bool HasType(const std::string& eventType) const;

    // Typed reads of an argument; none when it is missing or of another type.
    template <class T>
    static std::optional<T> Arg(const AEventArgs& args, size_t index) {
        if (index >= args.size()) return std::nullopt;
        if (const T* v = std::any_cast<T>(&args[index])) return *v;
        return std::nullopt;
    }

  private:
    struct Record {
        uint64_t serial;  // tells a replaced registration from the one a dispatch started with
        AEventInfo info;
    };
    using Records = std::vector<Record>;  // registration order

    template <class T>
    static AEventAction MemberAction(T* target, void (T::*member)(const AEventArgs&)) {
        return {{target, callback_detail::OperationKey(member)},
                [target, member](const void*, const AEventArgs& args) { (target->*member)(args); }};
    }
    void Add(const std::string& eventType, const void* target, AEventAction action, bool once);
    static Record* FindRecord(Records& list, const void* target);
    void RemoveRecord(const std::string& eventType, const void* target, uint64_t serial);
    static void Invoke(const std::string& eventType, const AEventInfo& info, const AEventArgs& args);

    mutable std::recursive_mutex lock_;
    std::map<std::string, Records> _eventInfoDic;
    uint64_t nextSerial_ = 1;
};
