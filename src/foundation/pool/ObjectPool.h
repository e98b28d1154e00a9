#pragma once
// Idle values by key; each key's list is a stack (the last value recycled is the first handed out).
#include <functional>
#include <map>
#include <utility>
#include <vector>

template <class K, class V>
class ObjectPool {
  public:
    using Disposer = std::function<void(const V&)>;

    explicit ObjectPool(Disposer disposer = nullptr) : dter(std::move(disposer)) {}

    void Recycle(const K& key, V value) { objectPoolList[key].push_back(std::move(value)); }

    // The last value of the key's list, or an empty value when there is none.
    V Request(const K& key) {
        auto it = objectPoolList.find(key);
        if (it == objectPoolList.end() || it->second.empty()) return V{};
        V v = std::move(it->second.back());
        it->second.pop_back();
        return v;
    }

    void Clear() {
        if (dter)
            for (auto& [k, list] : objectPoolList)
                for (auto& v : list) dter(v);
        objectPoolList.clear();
    }

    size_t Count(const K& key) const {
        auto it = objectPoolList.find(key);
        return it == objectPoolList.end() ? 0 : it->second.size();
    }
    size_t TotalCount() const {
        size_t n = 0;
        for (auto& [k, list] : objectPoolList) n += list.size();
        return n;
    }

    Disposer dter;
    std::map<K, std::vector<V>> objectPoolList;
};
