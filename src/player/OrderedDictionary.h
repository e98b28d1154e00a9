#pragma once
// A dictionary that enumerates in first-insertion order: the screens list the bag's stacks and
// the missions in the order the server sent them. Replacing a value keeps its place.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

template <class K, class V>
class OrderedDictionary {
  public:
    using Entry = std::pair<const K, V>;
    using const_iterator = typename std::list<Entry>::const_iterator;
    using iterator = typename std::list<Entry>::iterator;

    OrderedDictionary() = default;
    OrderedDictionary(const OrderedDictionary& other) { CopyFrom(other); }
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    // Moving keeps the index valid: list nodes move with the list.
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    // Adds at the end, or replaces the value in place when the key is there.
    void Set(const K& key, V value) {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = std::move(value);
            return;
        }
        entries_.emplace_back(key, std::move(value));
        index_.emplace(key, std::prev(entries_.end()));
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }
    // The value under the key, or nullptr.
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

  private:
    void CopyFrom(const OrderedDictionary& other) {
        for (const auto& [k, v] : other.entries_) Set(k, v);
    }

    std::list<Entry> entries_;
    std::unordered_map<K, iterator> index_;
};
