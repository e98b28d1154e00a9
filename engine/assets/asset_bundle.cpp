#include "engine/assets/asset_bundle.h"

#include "engine/core/log.h"

namespace engine {
namespace {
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
    for (size_t i = 0; i < b->entries_.size(); ++i) b->index_.emplace(IndexKey(b->entries_[i].kind, b->entries_[i].name), i);
    return b;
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
    unloaded_ = true;
}

void AssetBundle::LogDecodeFailure(const Abx1EntryView& e, const std::string& error) const {
    Log::Error("asset \"" + std::string(e.name) + "\" (" + ToString(e.kind) + ") of bundle " + name_ +
               " does not decode: " + error);
}

}  // namespace engine
