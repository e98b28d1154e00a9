#pragma once
// Sound clips for tests: a silent 8 kHz mono WAV, and clips of given names put into a bundle the
// asset manager already holds (as if the archive had shipped them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "foundation/assets/AssetBundleManager.h"

namespace testing_support {

inline std::string SilentWav(uint32_t samples) {
    std::string s = "RIFF";
    auto put32 = [&s](uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
    };
    put32(36 + samples);
    s += "WAVEfmt ";
    put32(16);
    s += std::string("\x01\x00\x01\x00", 4);
    put32(8000);
    put32(8000);
    s += std::string("\x01\x00\x08\x00", 4);
    s += "data";
    put32(samples);
    s.append(samples, char(0x80));
    return s;
}

inline void ProvideAudioClips(const std::vector<std::string>& names, uint32_t samples) {
    std::vector<engine::Abx1Entry> entries;
    for (auto& n : names) entries.push_back({engine::AssetKind::Audio, n, SilentWav(samples)});
    auto bytes = engine::WriteAbx1(entries);
    ASSERT_TRUE(bytes);
    auto bundle = engine::AssetBundle::LoadFromMemory(*bytes, "sounds");
    ASSERT_TRUE(bundle);
    auto* assets = AssetBundleManager::Instance();
    assets->bundleList["sounds"] = bundle;
    for (auto& n : names) assets->AssetNameToBundleList[n] = bundle;
}

}  // namespace testing_support
