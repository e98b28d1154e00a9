/*
 * Turns the bundle list in the content folder into enciphered bundle files and one compressed,
 * enciphered asset list. Pack checks the list first, then for each bundle expands the globs,
 * checks the files found, joins them into one ABX1 container and enciphers it. The results stay in
 * memory until the last bundle has passed, so a content mistake returns before the output folder
 * is touched. The helpers report a failure by returning false with the reason in the error string,
 * which Pack hands on to its caller.
 */
#include "packer.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/object_template.h"
#include "engine/codec/des_cbc.h"
#include "engine/codec/gzip.h"
#include "engine/codec/sha256.h"
#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"
#include "foundation/assets/AssetManifest.h"

namespace pack {
namespace fs = std::filesystem;

namespace {

struct PackSource {
    std::string kind;
    std::string glob;
    static constexpr auto Members = engine::json::Members(engine::json::Member("kind", &PackSource::kind),
                                                          engine::json::Member("glob", &PackSource::glob));
};
// Only the name and sources decide what is packed; the fragment and dependencies go into the
// manifest as they are.
struct PackBundle {
    std::string name;
    int32_t fragment = 0;
    std::vector<std::string> dependencies;
    std::vector<PackSource> sources;
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("name", &PackBundle::name),
                              engine::json::Member("fragment", &PackBundle::fragment),
                              engine::json::Member("dependencies", &PackBundle::dependencies),
                              engine::json::Member("sources", &PackBundle::sources));
};
struct PackConfig {
    std::vector<PackBundle> bundles;
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("bundles", &PackConfig::bundles));
};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// '*' and '?' within one file name.
bool Match(std::string_view pat, std::string_view s) {
    // One point of return is enough: star is the last '*' passed and mark is how far into s it
    // reaches. On a mismatch that star takes one more character and matching goes on after it.
    // With "*.json" and "a.b.json" the first '.' fits, 'j' fails against 'b', and the star then
    // grows to "a.b" so that the rest fits.
    size_t p = 0, i = 0, star = std::string_view::npos, mark = 0;
    while (i < s.size()) {
        if (p < pat.size() && (pat[p] == '?' || pat[p] == s[i])) {
            ++p, ++i;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            mark = i;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    // Trailing stars can stand for nothing; any other pattern character left over means the name
    // was too short.
    return p == pat.size();
}

// The files a glob names: "dir/sub/*.ext", wildcards in the last part only.
bool Expand(const fs::path& content, const std::string& glob, std::vector<fs::path>& out,
            std::string* error) {
    fs::path g(glob);
    // The test for ".." looks at the raw text, so a file name that merely contains two dots in a
    // row is refused as well.
    if (g.is_absolute() || glob.find("..") != std::string::npos)
        return Fail(error, "glob \"" + glob + "\" must stay inside the content folder");
    fs::path dir = content / g.parent_path();
    std::string pattern = g.filename().string();
    if (g.parent_path().string().find_first_of("*?") != std::string::npos)
        return Fail(error, "glob \"" + glob + "\": wildcards only in the file name");
    std::error_code ec;
    // This is a success with no files, which lets the same glob be tried on the content folder and
    // on each generated folder when only some of them have that directory.
    if (!fs::is_directory(dir, ec)) return true;  // nothing there yet
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && Match(pattern, e.path().filename().string())) found.push_back(e.path());
    // Directory order is unspecified, so without the sort the same content could give different
    // bundle bytes and hashes. Only this call's files are sorted: those from the content folder
    // stay ahead of those from the generated folders.
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

// On an unknown name kind is left unset, so the caller must not use it after a false return.
bool KindOf(const std::string& name, engine::AssetKind& kind) {
    static const std::map<std::string, engine::AssetKind> kinds = {
        {"text", engine::AssetKind::Text},         {"template", engine::AssetKind::Template},
        {"audio", engine::AssetKind::Audio},       {"sprite", engine::AssetKind::Sprite},
        {"material", engine::AssetKind::Material}, {"raw", engine::AssetKind::Raw}};
    auto it = kinds.find(name);
    if (it == kinds.end()) return false;
    kind = it->second;
    return true;
}

// Content mistakes are caught here, at build time, rather than when the game loads the asset.
bool CheckAsset(engine::AssetKind kind, const std::string& name, const std::string& data,
                const fs::path& file, std::string* error) {
    std::string why;
    bool ok = true;
    engine::json::ParseOptions po;
    po.log = false;
    switch (kind) {
        case engine::AssetKind::Text:
            // Text with another extension passes unparsed. The parsed value is dropped, since the
            // bundle stores the file's own bytes.
            if (file.extension() == ".json") ok = engine::json::Parse(data, po, &why).has_value();
            break;
        case engine::AssetKind::Template:
            ok = engine::ObjectTemplate::FromJson(name, data, &why) != nullptr;
            break;
        case engine::AssetKind::Audio:
            ok = engine::AudioData::FromBytes(name, data, &why) != nullptr;
            break;
        case engine::AssetKind::Sprite: {
            // The null bundle means that a side entry cannot be looked up yet; Pack checks sprites
            // again from the finished container.
            engine::AssetSource src{name, data, nullptr};
            ok = engine::SpriteAsset::FromAsset(src, &why) != nullptr;
            break;
        }
        case engine::AssetKind::Material: {
            engine::AssetSource src{name, data, nullptr};
            ok = engine::MaterialAsset::FromAsset(src, &why) != nullptr;
            break;
        }
        case engine::AssetKind::Raw:
            break;
    }
    if (!ok) return Fail(error, file.string() + ": " + why);
    return true;
}

}  // namespace

// Both error and summary may be null.
bool Pack(const Options& options, std::string* error, std::string* summary) {
    // The cipher is made first so that a bad key fails before any file is read.
    auto des = engine::DesCbc::Create(options.key, options.iv);
    if (!des) return Fail(error, "the key and IV must be 8 bytes each (and the key not a weak DES key)");
    const fs::path configFile = options.content / "bundles.json";
    auto configText = engine::ReadFile(configFile);
    if (!configText) return Fail(error, "cannot read " + configFile.string());
    engine::json::ParseOptions po;
    po.what = "bundles.json";
    po.log = false;
    engine::json::ReadOptions ro;
    ro.rejectUnknown = true;
    std::string why;
    auto config = engine::json::ReadText<PackConfig>(*configText, ro, po, &why);
    if (!config) return Fail(error, configFile.string() + ": " + why);

    // A bundle's name is also its file name in the output and its key in the files map, so it has
    // to be a single path part, and a second bundle of the same name would replace the first.
    std::set<std::string> bundleNames;
    for (const auto& b : config->bundles) {
        if (!engine::IsSafePathPart(b.name) || b.name != engine::ToLowerAscii(b.name))
            return Fail(error, "bundle name \"" + b.name + "\" must be one lower-case file name");
        if (!bundleNames.insert(b.name).second)
            return Fail(error, "bundle \"" + b.name + "\" is listed twice");
        if (b.fragment < 0) return Fail(error, "bundle \"" + b.name + "\" has a negative fragment");
    }
    // This needs a pass of its own: a bundle may depend on one listed after it, so all the names
    // must be known first.
    for (const auto& b : config->bundles)
        for (const auto& d : b.dependencies)
            if (!bundleNames.count(d))
                return Fail(error, "bundle \"" + b.name + "\" depends on unknown \"" + d + "\"");

    AssetManifest manifest;
    std::map<std::string, std::string> assetOwner;  // asset name -> bundle
    std::map<std::string, std::string> files;       // bundle name -> file bytes
    size_t assetCount = 0;
    for (const auto& b : config->bundles) {
        std::vector<engine::Abx1Entry> entries;
        std::set<std::string> seen;
        for (const auto& src : b.sources) {
            engine::AssetKind kind;
            if (!KindOf(src.kind, kind))
                return Fail(error, "bundle \"" + b.name + "\": unknown kind \"" + src.kind + "\"");
            std::vector<fs::path> found;
            if (!Expand(options.content, src.glob, found, error)) return false;
            for (const auto& root : options.generated)
                if (!Expand(root, src.glob, found, error)) return false;
            for (const auto& file : found) {
                std::string name = engine::ToLowerAscii(file.stem().string());
                auto data = engine::ReadFile(file);
                if (!data) return Fail(error, "cannot read " + file.string());
                if (!CheckAsset(kind, name, *data, file, error)) return false;
                // The key is the kind's byte followed by the name, so a text and a sprite may both
                // be "hero" in one bundle. "hero.png" in the content folder and "Hero.png" in a
                // generated one clash, because both become the sprite "hero".
                if (!seen.insert(std::string(1, char(kind)) + name).second)
                    return Fail(error, file.string() + ": a " + src.kind + " named \"" + name +
                                           "\" is already in " + b.name);
                // The asset list maps a bare name to one bundle, without the kind, so a name
                // cannot be split between bundles. A second kind of the same name in the same
                // bundle is allowed and adds no second line to the list.
                auto owner = assetOwner.find(name);
                if (owner != assetOwner.end() && owner->second != b.name)
                    return Fail(error, file.string() + ": the asset \"" + name + "\" is already in bundle " +
                                           owner->second);
                if (owner == assetOwner.end()) {
                    assetOwner[name] = b.name;
                    manifest.AssetList.push_back({name, b.name});
                }
                entries.push_back({kind, name, std::move(*data)});
                // Counts source files only: two sprites with a side file each make four entries
                // but add 2 here.
                ++assetCount;
                // The side file is optional. Its entry skips the seen and assetOwner checks and
                // gets no line of its own in the asset list.
                if (kind == engine::AssetKind::Sprite) {
                    fs::path side = file;
                    side.replace_extension(".json");
                    if (auto meta = engine::ReadFile(side))
                        entries.push_back({engine::AssetKind::Raw,
                                           name + std::string(engine::SpriteAsset::kSideSuffix), *meta});
                }
            }
        }
        auto container = engine::WriteAbx1(entries, &why);
        if (!container) return Fail(error, "bundle \"" + b.name + "\": " + why);
        // A sprite with a broken side entry only shows once the bundle is whole.
        if (auto check = engine::AssetBundle::LoadFromMemory(*container, b.name)) {
            for (const auto& e : check->entries()) {
                if (e.kind != engine::AssetKind::Sprite) continue;
                // Passing the loaded bundle is what makes this differ from CheckAsset: the sprite
                // can now reach its side entry.
                engine::AssetSource s{e.name, e.data, check.get()};
                if (!engine::SpriteAsset::FromAsset(s, &why))
                    return Fail(error, "sprite \"" + std::string(e.name) + "\": " + why);
            }
        }
        std::string file = des->Encrypt(*container);
        BundleInfo info;
        info.name = b.name;
        // The hash and size are taken after enciphering, so they describe the file as it lies in
        // the output folder, not the container inside it.
        info.hash = engine::Sha256Hex(file);
        info.size = static_cast<int64_t>(file.size());
        info.fragment = b.fragment;
        info.dependencies = b.dependencies;
        manifest.BundleList.push_back(std::move(info));
        // The bytes are moved away here, so this has to follow the hash and size.
        files[b.name] = std::move(file);
    }

    // Compression must come before the cipher, because enciphered bytes hardly shrink.
    auto packed = engine::GzipCompress(asset_manifest::ToJson(manifest), 9);
    if (!packed) return Fail(error, "cannot compress the asset list");
    const std::string list = des->Encrypt(*packed);

    const fs::path bundleDir = options.out / "AssetBundles" / "Android";
    std::error_code ec;
    fs::create_directories(bundleDir, ec);
    if (ec) return Fail(error, "cannot create " + bundleDir.string() + ": " + ec.message());
    // Bundles dropped from the content go from the output as well.
    for (const auto& e : fs::directory_iterator(bundleDir, ec))
        if (e.is_regular_file() && !files.count(e.path().filename().string())) fs::remove(e.path(), ec);
    for (const auto& [name, bytes] : files) {
        // A missing or unreadable old file simply leads to a write.
        auto existing = engine::ReadFile(bundleDir / name);
        if (existing && *existing == bytes) continue;  // untouched files keep their times
        if (!engine::WriteFileAtomic(bundleDir / name, bytes))
            return Fail(error, "cannot write " + (bundleDir / name).string());
    }
    // The list goes last: it is the build's witness that the folder is whole.
    if (!engine::WriteFileAtomic(options.out / "asset_list.bytes", list))
        return Fail(error, "cannot write " + (options.out / "asset_list.bytes").string());
    if (summary)
        *summary = std::to_string(manifest.BundleList.size()) + " bundles, " + std::to_string(assetCount) +
                   " assets";
    return true;
}

}  // namespace pack
