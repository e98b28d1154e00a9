#include "engine/assets/asset_bundle.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct LoadedBundles {
    std::vector<std::weak_ptr<AssetBundle>> bundles;
    uint64_t generation = 1;
};

LoadedBundles& Loaded() {
    static LoadedBundles loaded;
    static bool armed = false;
    if (!armed && Engine::Exists()) {
        armed = true;
        Engine::AtReset([] {
            loaded.bundles.clear();
            ++loaded.generation;
            armed = false;
        });
    }
    return loaded;
}

std::string IndexKey(AssetKind kind, std::string_view lowerName) {
    std::string k(1, char(kind));
    k.append(lowerName);
    return k;
}
}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string bundleName,
                                                         std::string* error) {
    std::shared_ptr<AssetBundle> b(new AssetBundle());
    b->name_ = std::move(bundleName);
    b->bytes_ = std::move(bytes);  // the views below point into this buffer, which never moves again
    auto entries = ParseAbx1(b->bytes_, error);
    if (!entries) return nullptr;
    b->entries_ = std::move(*entries);
    b->index_.reserve(b->entries_.size());
    for (size_t i = 0; i < b->entries_.size(); ++i)
        b->index_.emplace(IndexKey(b->entries_[i].kind, b->entries_[i].name), i);
    LoadedBundles& loaded = Loaded();
    loaded.bundles.push_back(b);
    ++loaded.generation;
    return b;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    LoadedBundles& loaded = Loaded();
    std::vector<std::shared_ptr<AssetBundle>> out;
    size_t keep = 0;
    for (auto& w : loaded.bundles) {
        auto b = w.lock();
        if (!b) continue;
        loaded.bundles[keep++] = w;
        if (!b->unloaded_) out.push_back(std::move(b));
    }
    if (keep != loaded.bundles.size()) ++loaded.generation;
    loaded.bundles.resize(keep);
    return out;
}

uint64_t AssetBundle::LoadedBundlesGeneration() {
    LoadedBundles& loaded = Loaded();
    // A bundle that went away unseen still moves the count.
    for (const auto& w : loaded.bundles)
        if (w.expired()) {
            GetAllLoadedAssetBundles();
            break;
        }
    return loaded.generation;
}

const Abx1EntryView* AssetBundle::Find(AssetKind kind, std::string_view assetName) const {
    auto it = index_.find(IndexKey(kind, ToLowerAscii(assetName)));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

bool AssetBundle::Contains(std::string_view assetName) const {
    std::string lower = ToLowerAscii(assetName);
    for (const auto& e : entries_)
        if (e.name == lower) return true;
    return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& e : entries_) names.emplace_back(e.name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    entries_.clear();
    index_.clear();
    bytes_.clear();
    bytes_.shrink_to_fit();
    if (unloadAllLoadedObjects) decoded_.clear();
    if (!unloaded_) ++Loaded().generation;
    unloaded_ = true;
}

void AssetBundle::LogDecodeFailure(const Abx1EntryView& e, const std::string& error) const {
    Log::Error("asset \"" + std::string(e.name) + "\" (" + ToString(e.kind) + ") of bundle " + name_ +
               " does not decode: " + error);
}

}  // namespace engine
