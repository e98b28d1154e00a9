#pragma once
// UI events: a listener list per event with set (replace everything), add and remove, and the
// context a handler receives. Clicks bubble from the touched object up to the root; a handler may
// stop that.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

class Object;

struct InputEvent {
    Vector2 position;  // screen pixels, origin at the top left
    int touchId = 0;
};

class EventContext {
  public:
    Object* sender = nullptr;     // the object whose listener runs
    Object* initiator = nullptr;  // the object the touch landed on
    InputEvent input;
    std::any data;  // event-specific: the clicked list item, the controller...

    void StopPropagation() { stopped_ = true; }
    bool IsPropagationStopped() const { return stopped_; }

  private:
    bool stopped_ = false;
};

// Identity of a handler made from an owner and an operation name, so that it can be removed
// without keeping the id that Add returned.
struct ListenerKey {
    const void* owner = nullptr;
    std::string name;
    bool operator==(const ListenerKey&) const = default;
};

class EventListener {
  public:
    using Callback = std::function<void(EventContext&)>;
    using Id = uint64_t;

    Id Add(Callback fn) { return Add(ListenerKey{}, std::move(fn)); }
    Id Add(std::function<void()> fn) { return Add(ListenerKey{}, Wrap(std::move(fn))); }
    Id Add(ListenerKey key, Callback fn);
    Id Add(ListenerKey key, std::function<void()> fn) { return Add(std::move(key), Wrap(std::move(fn))); }
    // Replaces every earlier handler.
    Id Set(Callback fn) {
        Clear();
        return Add(std::move(fn));
    }
    Id Set(std::function<void()> fn) {
        Clear();
        return Add(std::move(fn));
    }
    void Remove(Id id);
    void Remove(const ListenerKey& key);  // the last handler added with that key
    void Clear() { handlers_.clear(); }
    bool IsEmpty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    // Calls a snapshot of the handlers (one added or removed meanwhile applies next time).
    void Call(EventContext& context) const;
    void Call() const {
        EventContext c;
        Call(c);
    }

  private:
    static Callback Wrap(std::function<void()> fn) {
        return [f = std::move(fn)](EventContext&) {
            if (f) f();
        };
    }
    struct Entry {
        Id id;
        ListenerKey key;
        std::shared_ptr<Callback> fn;
    };
    std::vector<Entry> handlers_;
    Id next_ = 1;
};

}  // namespace engine::ui
