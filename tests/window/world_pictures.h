#pragma once
// The world pictures the build renders (build/content/sprites, with their side entries), put in
// a bundle the game's asset manager knows, as the shipped bundles are.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_types.h"
#include "engine/core/files.h"
#include "foundation/assets/AssetBundleManager.h"
#include "support/engine_fixture.h"

namespace window_test {

inline std::filesystem::path PicturesDir() { return testing_support::BuildDir() / "content" / "sprites"; }

// The rendered picture of a texture key, in any case ("" when the build made none).
inline std::filesystem::path PictureFile(const std::string& key) {
    std::error_code ec;
    const std::string want = engine::ToLowerAscii(key) + ".png";
    for (const auto& dir : {PicturesDir(), PicturesDir() / "templates"})
        for (const auto& f : std::filesystem::directory_iterator(dir, ec))
            if (engine::ToLowerAscii(f.path().filename().string()) == want) return f.path();
    return {};
}

// The names planted; empty (and why) when the build rendered no pictures.
inline std::vector<std::string> PlantWorldPictures(std::string* error) {
    std::vector<engine::Abx1Entry> entries;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& dir : {PicturesDir(), PicturesDir() / "templates"}) {
        for (const auto& f : std::filesystem::directory_iterator(dir, ec)) {
            if (f.path().extension() != ".png") continue;
            auto png = engine::ReadFile(f.path());
            if (!png) continue;
            const std::string name = engine::ToLowerAscii(f.path().stem().string());
            names.push_back(name);
            entries.push_back({engine::AssetKind::Sprite, name, *png});
            auto side = f.path();
            side.replace_extension(".json");
            if (auto meta = engine::ReadFile(side))
                entries.push_back(
                    {engine::AssetKind::Raw, name + std::string(engine::SpriteAsset::kSideSuffix), *meta});
        }
    }
    if (names.empty()) {
        *error =
            "no world pictures in " + PicturesDir().string() + " (rsvg-convert, Debian package librsvg2-bin)";
        return {};
    }
    auto bytes = engine::WriteAbx1(entries);
    auto bundle = bytes ? engine::AssetBundle::LoadFromMemory(*bytes, "pictures") : nullptr;
    if (!bundle) {
        *error = "the pictures do not make a bundle";
        return {};
    }
    auto* assets = AssetBundleManager::Instance();
    assets->bundleList["pictures"] = bundle;
    for (const auto& n : names) assets->AssetNameToBundleList[n] = bundle;
    return names;
}

}  // namespace window_test
