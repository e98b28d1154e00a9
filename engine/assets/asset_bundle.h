#pragma once
// A bundle loaded from memory: the ABX1 container of its deciphered bytes, looked up by kind and
// name (ignoring case), with each asset decoded on first load and then shared.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/abx1.h"

namespace engine {

class AssetBundle;

// What an asset type is built from.
struct AssetSource {
    std::string_view name;  // as stored (lower case)
    std::string_view data;
    const AssetBundle* bundle = nullptr;
};

// An asset type T loadable from a bundle declares its container kind and how it is built:
//   static constexpr AssetKind kAssetKind = AssetKind::Audio;
//   static std::shared_ptr<T> FromAsset(const AssetSource& src, std::string* error);
template <class T>
concept LoadableAsset = requires(const AssetSource& src, std::string* error) {
    { T::kAssetKind } -> std::convertible_to<AssetKind>;
    { T::FromAsset(src, error) } -> std::same_as<std::shared_ptr<T>>;
};

class AssetBundle {
  public:
    // Takes the container bytes; nothing (and `error`) when they are not a valid container.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string bundleName,
                                                       std::string* error = nullptr);

    // Every bundle loaded from memory that is still alive and not unloaded, in loading order (the
    // window finds sprite pictures through them). Emptied when the engine is torn down.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // Changes whenever a bundle is loaded or unloaded.
    static uint64_t LoadedBundlesGeneration();

    const std::string& name() const { return name_; }
    size_t entryCount() const { return entries_.size(); }
    const std::vector<Abx1EntryView>& entries() const { return entries_; }

    const Abx1EntryView* Find(AssetKind kind, std::string_view assetName) const;
    bool Contains(std::string_view assetName) const;  // of any kind
    std::vector<std::string> GetAllAssetNames() const;

    // The asset of that type and name, decoded once and shared; nothing when the bundle holds no
    // such asset or its bytes do not decode (logged).
    template <LoadableAsset T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName);

    // Drops the container bytes; with true also the decoded assets this bundle still caches
    // (callers that hold one keep it).
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

  private:
    AssetBundle() = default;
    void LogDecodeFailure(const Abx1EntryView& e, const std::string& error) const;

    std::string name_;
    std::string bytes_;
    std::vector<Abx1EntryView> entries_;
    std::unordered_map<std::string, size_t> index_;  // kind byte + lower-case name
    std::map<std::pair<std::type_index, size_t>, std::shared_ptr<void>> decoded_;
    bool unloaded_ = false;
};

template <LoadableAsset T>
std::shared_ptr<T> AssetBundle::LoadAsset(std::string_view assetName) {
    const Abx1EntryView* e = Find(T::kAssetKind, assetName);
    if (!e) return nullptr;
    auto key = std::make_pair(std::type_index(typeid(T)), size_t(e - entries_.data()));
    auto it = decoded_.find(key);
    if (it != decoded_.end()) return std::static_pointer_cast<T>(it->second);
    std::string error;
    std::shared_ptr<T> asset = T::FromAsset(AssetSource{e->name, e->data, this}, &error);
    if (!asset) {
        LogDecodeFailure(*e, error);
        return nullptr;
    }
    decoded_[key] = asset;
    return asset;
}

}  // namespace engine
