// Any bytes as an input script: the line parser and, for a script that is accepted, a few frames
// of it run against a small panel (taps by path and by point, presses, waits, quit). No crash, no
// exception out, no undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"
#include "engine/ui/script.h"

namespace {

struct World {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;

    World() {
        dir = std::filesystem::temp_directory_path() / "fuzz_input_script";
        std::filesystem::create_directories(dir);
        engine::EngineOptions options;
        options.paths.streaming = options.paths.persistent = options.paths.resources = dir;
        engine = std::make_unique<engine::Engine>(options);
        auto& packages = engine::ui::Packages::Current();
        packages.AddFromText(R"({"format":1,"name":"Loading_Package","id":"ldg00001","items":[
            {"id":"i0","name":"Loading_Panel","type":"component","size":[1080,1920],
             "controllers":[{"name":"LoadingControl","pages":["bar","start"],"selected":1}],
             "children":[{"name":"Covered_Btn","type":"button","xy":[340,20],"size":[400,100]},
                         {"name":"Cover","type":"graph","xy":[0,0],"size":[1080,160]},
                         {"name":"StartGame_Btn","type":"button","xy":[340,200],"size":[400,140]},
                         {"name":"Hidden_Btn","type":"button","xy":[340,1480],"size":[400,140],
                          "displayOn":{"LoadingControl":[0]}},
                         {"name":"Init_Text","type":"text","xy":[140,1700],"size":[800,50]}]}]})",
                             "FGUI/Loading_Package");
        if (auto panel = packages.CreateObject("Loading_Package", "Loading_Panel"))
            engine::ui::Root::Get().root()->AddChild(panel);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never torn down: the engine's reset at exit would run after other statics are gone.
    static World& world = *new World();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto steps = engine::ui::ScriptRunner::Parse(text, "fuzz");
    auto& root = engine::ui::Root::Get();
    if (root.RunScript(text, "fuzz") != steps.has_value()) __builtin_trap();
    if (steps) {
        for (size_t i = 0; i < steps->size(); ++i)
            if ((*steps)[i].line < 1 || (i > 0 && (*steps)[i].line <= (*steps)[i - 1].line)) __builtin_trap();
        // Long waits and far frames simply stay pending; a handful of frames shows every step kind.
        for (int i = 0; i < 8 && !engine::ui::ScriptFinished(); ++i) world.engine->StepFrame();
        // Leave no touch held and no script pending for the next input.
        if (root.input().isPressed()) root.input().Release({0, 0});
        root.RunScript("", "idle");
    }
    return 0;
}
