// The ABX1 bundle reader and every asset decoder behind it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/object_template.h"

// Runs each input through two readers of the same format, then through the writer and the
// decoders. Broken input is an ordinary outcome and returns 0; a trap marks a broken rule.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto entries = engine::ParseAbx1(bytes);
    auto bundle = engine::AssetBundle::LoadFromMemory(bytes, "fuzz");
    // Both readers must accept or refuse the same bytes. This also guarantees that entries holds a
    // value once the bundle check below has passed.
    if (entries.has_value() != (bundle != nullptr)) __builtin_trap();
    if (!bundle) return 0;
    // A container that reads must write back to the same bytes.
    std::vector<engine::Abx1Entry> copy;
    // The names and data are copied into strings of their own, the form the writer takes.
    for (const auto& e : *entries) copy.push_back({e.kind, std::string(e.name), std::string(e.data)});
    auto again = engine::WriteAbx1(copy);
    if (!again || *again != bytes) __builtin_trap();
    for (const auto& e : bundle->entries()) {
        const std::string name(e.name);
        // The results are dropped, because a decoder may refuse its data; what matters is that
        // decoding finishes without a crash.
        switch (e.kind) {
            case engine::AssetKind::Text:
                (void)bundle->LoadAsset<engine::TextAsset>(name);
                break;
            case engine::AssetKind::Template:
                (void)bundle->LoadAsset<engine::ObjectTemplate>(name);
                break;
            case engine::AssetKind::Audio:
                (void)bundle->LoadAsset<engine::AudioData>(name);
                break;
            case engine::AssetKind::Sprite:
                (void)bundle->LoadAsset<engine::SpriteAsset>(name);
                break;
            case engine::AssetKind::Material:
                (void)bundle->LoadAsset<engine::MaterialAsset>(name);
                break;
            case engine::AssetKind::Raw:
                (void)bundle->LoadAsset<engine::RawAsset>(name);
                break;
        }
    }
    return 0;
}
