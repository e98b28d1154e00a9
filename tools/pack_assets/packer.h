#pragma once
// Builds the streaming folder from content/: "asset_list.bytes" at the root, DES(GZip(JSON of
// the asset list)), and one file per bundle under "AssetBundles/Android/", DES(ABX1).
//
// content/bundles.json lists the bundles in loading order:
//   {"bundles":[{"name":"tables","fragment":0,"dependencies":[],
//                "sources":[{"kind":"text","glob":"tables/*.json"}]}]}
// kinds: text, template, audio, sprite, material, raw. An asset's name is its file's stem in
// lower case; a sprite "x.png" takes "x.json" beside it as its side entry. Each glob also looks
// into the generated folders (what the build makes from editable sources: sounds, pictures), at
// the same relative place.
#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct Options {
    std::filesystem::path content;                 // the content folder (holds bundles.json)
    std::vector<std::filesystem::path> generated;  // built content, laid out like the content folder
    std::filesystem::path out;                     // the streaming folder to write
    std::string key;                               // DES key, 8 ASCII characters
    std::string iv;                                // CBC IV, 8 ASCII characters
};

// False (with `error`) on any content or write problem; nothing half-built is left as the list.
bool Pack(const Options& options, std::string* error, std::string* summary = nullptr);

}  // namespace pack
