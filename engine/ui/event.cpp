/*
 * Stores handlers in the order they were added and calls them in that order.
 */
#include "engine/ui/event.h"

namespace engine::ui {

EventListener::Id EventListener::Add(ListenerKey key, Callback fn) {
    Id id = next_++;
    handlers_.push_back({id, std::move(key), std::make_shared<Callback>(std::move(fn))});
    return id;
}

void EventListener::Remove(Id id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

void EventListener::Remove(const ListenerKey& key) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
        if (it->key == key) {
            // base() points one past the reverse iterator's element, hence the step: for a match
            // at index 2, it.base() is at 3 and std::next(it).base() at 2.
            handlers_.erase(std::next(it).base());
            return;
        }
}

void EventListener::Call(EventContext& context) const {
    if (handlers_.empty()) return;
    std::vector<std::shared_ptr<Callback>> snapshot;
    snapshot.reserve(handlers_.size());
    // Sharing the function keeps it alive while it runs, even if it removes itself.
    for (const auto& e : handlers_) snapshot.push_back(e.fn);
    for (const auto& fn : snapshot)
        if (*fn) (*fn)(context);
}

}  // namespace engine::ui
