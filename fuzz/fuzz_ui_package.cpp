// Any bytes as a UI package file: the checks, the dependency loading and, for a package that is
// accepted, an instance of every item shown under the root for a few frames (lists filled,
// controllers switched, transitions played). No crash, no exception out, no undefined behaviour.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "engine/ui/component.h"
#include "engine/ui/controller.h"
#include "engine/ui/list.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"
#include "engine/ui/transition.h"

namespace {

// A dependency the inputs can name: it is read from the resources folder as the game reads it.
constexpr std::string_view kCommon = R"({"format":1,"name":"Common","id":"cmn00001","items":[
  {"id":"i0","name":"Common_Btn","type":"button","size":[320,120],
   "children":[{"name":"title","type":"text","size":[320,60]}]},
  {"id":"i1","name":"Common_Row","type":"component","size":[200,80]}]})";

struct World {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;

    World() {
        dir = std::filesystem::temp_directory_path() / "fuzz_ui_package";
        std::filesystem::create_directories(dir / "FGUI");
        std::ofstream(dir / "FGUI" / "Common.json", std::ios::binary | std::ios::trunc) << kCommon;
        engine::EngineOptions options;
        options.paths.streaming = options.paths.persistent = options.paths.resources = dir;
        engine = std::make_unique<engine::Engine>(options);
        (void)engine::ui::Root::Get();
    }
};

// The package must be stored under its own name: take it from the text when it can be a file name.
std::string ResourcePathFor(std::string_view text) {
    engine::json::ParseOptions po;
    po.log = false;
    po.maxDepth = 32;
    auto tree = engine::json::Parse(text, po, nullptr);
    if (tree && tree->is_object()) {
        auto name = tree->find("name");
        if (name != tree->end() && name->is_string() && engine::IsSafePathPart(name->get<std::string>()))
            return "FGUI/" + name->get<std::string>();
    }
    return "FGUI/Fuzz";
}

// Objects an instance of the item would make, counted up to `cap`. Shared sources multiply: a
// few KB of package can ask for billions of objects, and Build has no budget of its own.
size_t Expansion(const engine::ui::Packages& packages, const engine::ui::Package& pkg,
                 const engine::ui::PackageItem& item, std::map<const engine::ui::PackageItem*, size_t>& memo,
                 size_t cap, int depth) {
    if (auto it = memo.find(&item); it != memo.end()) return it->second;
    size_t total = 1;
    for (const auto& child : item.children) {
        if (total >= cap || depth > 64) break;
        if (child.src.empty()) {
            ++total;
            continue;
        }
        const engine::ui::Package* owner =
            child.pkg.empty() || child.pkg == pkg.name ? &pkg : packages.Find(child.pkg);
        const engine::ui::PackageItem* target = owner ? owner->ItemById(child.src) : nullptr;
        total += target ? Expansion(packages, *owner, *target, memo, cap, depth + 1) : 1;
    }
    total = std::min(total, cap);
    memo[&item] = total;
    return total;
}

void Exercise(const engine::ui::ObjectPtr& obj, int depth) {
    auto com = std::dynamic_pointer_cast<engine::ui::Component>(obj);
    if (!com || depth > 64) return;
    for (const auto& c : com->controllers())
        for (int page = c->pageCount() - 1; page >= 0; --page) c->SetSelectedIndex(page);
    for (const auto& t : com->transitions()) t->Play();
    if (auto list = std::dynamic_pointer_cast<engine::ui::List>(com)) {
        // The input picks the mode through the list's name.
        const size_t mode = list->name().size() % 3;
        if (mode == 1) list->SetVirtual();
        if (mode == 2) list->SetVirtualAndLoop();
        list->SetNumItems(5);
        list->AddItemFromPool();
        list->RemoveChildToPoolAt(0);
        list->ScrollToView(2);
        list->ScrollToView(4, false, true);
        if (list->isVirtual()) list->RefreshVirtualList();
    }
    // A copy: filling a list changes its children.
    const auto children = com->children();
    for (const auto& child : children) Exercise(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never torn down: the engine's reset at exit would run after other statics are gone.
    static World& world = *new World();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto& packages = engine::ui::Packages::Current();
    const std::string path = ResourcePathFor(text);

    std::string error;
    (void)packages.Parse(text, path, &error);
    const engine::ui::Package* pkg = packages.AddFromText(text, path);
    if (pkg) {
        auto& root = *engine::ui::Root::Get().root();
        std::vector<engine::ui::ObjectPtr> shown;
        std::map<const engine::ui::PackageItem*, size_t> memo;
        constexpr size_t kMaxObjects = 20000;
        for (const auto& item : pkg->items) {
            // A name URL is exact; an id URL must at least resolve (package id + item id can
            // spell another package's URL too).
            const std::string url = packages.GetItemURL(pkg->name, item.name);
            const engine::ui::Package* owner = nullptr;
            if (packages.ItemByURL("ui://" + pkg->name + "/" + item.name, &owner) != &item || owner != pkg)
                __builtin_trap();
            if (!packages.ItemByURL(url)) __builtin_trap();
            (void)packages.NormalizeURL("ui://" + pkg->name + "/" + item.name);
            if (Expansion(packages, *pkg, item, memo, kMaxObjects, 0) >= kMaxObjects) continue;
            auto obj = packages.CreateObject(pkg->name, item.name);
            if (!obj) continue;
            if (obj->name() != item.name) __builtin_trap();
            (void)packages.CreateObjectFromURL(url);
            root.AddChild(obj);
            shown.push_back(obj);
        }
        for (const auto& obj : shown) Exercise(obj, 0);
        for (int i = 0; i < 3; ++i) world.engine->StepFrame();
        for (const auto& obj : shown) root.RemoveChild(obj.get(), true);
        world.engine->StepFrame();
    }
    packages.Clear();
    return 0;
}
