#pragma once
// A handler with an identity: the same operation on the same owner compares equal, so a handler
// made anew for the same member function and object removes the one registered before.
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

struct HandlerKey {
    const void* owner = nullptr;
    std::string operation;
    bool operator==(const HandlerKey&) const = default;
};

template <class... Args>
struct Callback {
    HandlerKey key;
    std::function<void(Args...)> fn;
    bool operator==(const Callback& o) const { return key == o.key; }
    explicit operator bool() const { return static_cast<bool>(fn); }
    void operator()(Args... args) const { fn(args...); }
};

namespace callback_detail {
template <class M>
std::string OperationKey(M member) {
    std::string key(typeid(M).name());
    key.push_back('#');
    char bytes[sizeof(M)];
    std::memcpy(bytes, &member, sizeof(M));
    key.append(bytes, sizeof(M));
    return key;
}
}  // namespace callback_detail

// A member function of an object.
template <class T>
Callback<> Handler(T* owner, void (T::*member)()) {
    return {{owner, callback_detail::OperationKey(member)}, [owner, member] { (owner->*member)(); }};
}
template <class T, class A>
Callback<std::decay_t<A>> Handler(T* owner, void (T::*member)(A)) {
    return {{owner, callback_detail::OperationKey(member)},
            [owner, member](std::decay_t<A> a) { (owner->*member)(a); }};
}
// A free function.
inline Callback<> Handler(void (*f)()) { return {{nullptr, callback_detail::OperationKey(f)}, f}; }
template <class A>
Callback<std::decay_t<A>> Handler(void (*f)(A)) {
    return {{nullptr, callback_detail::OperationKey(f)}, [f](std::decay_t<A> a) { f(a); }};
}
// Anything else, identified by an explicit owner and key.
template <class... Args>
Callback<Args...> KeyedHandler(const void* owner, std::string key, std::function<void(Args...)> fn) {
    return {{owner, std::move(key)}, std::move(fn)};
}

// A multicast action with add and remove by identity (C#-style event fields).
template <class... Args>
class Action {
  public:
    void Add(Callback<Args...> c) { list_.push_back(std::move(c)); }
    // Removes the last equal registration.
    void Remove(const Callback<Args...>& c) {
        for (auto it = list_.rbegin(); it != list_.rend(); ++it)
            if (*it == c) {
                list_.erase(std::next(it).base());
                return;
            }
    }
    bool Empty() const { return list_.empty(); }
    size_t Count() const { return list_.size(); }
    void Clear() { list_.clear(); }
    void Invoke(Args... args) const {
        auto snapshot = list_;
        for (auto& c : snapshot) c.fn(args...);
    }

  private:
    std::vector<Callback<Args...>> list_;
};
