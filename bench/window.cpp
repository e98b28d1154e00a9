// Draw time per frame in the game's window with SDL's software renderer (run it under a display:
// xvfb-run -a build/default/bench/bench_window). Each screen is drawn and shown as a frame is;
// the counters are the p50 and p99 of one frame in milliseconds (goal: p99 under 8 ms, half of a
// 60 fps frame) and "ratio", the screen's frame time over an empty frame's (clearing and showing
// the window alone), both measured in the same loop. Without a display it says so and skips.
//
// Screens: the loading screen as the game shows it, and a menu-sized screen made from the shipped
// packages (the loading art, a grid of 48 icons on their grade backdrops with captions, a bar of
// currencies, the confirmation dialog on top), standing in for the main menu until its package
// exists. The battle's world joins once the window draws it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/root.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Bench {
    fs::path temp;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::window::Window> window;
    engine::ui::ComponentPtr loading;
    engine::ui::ComponentPtr menu;
    engine::ui::TextFieldPtr clock;  // a text that changes now and then, as a timer does
};

Bench* gBench = nullptr;

fs::path ResourcesDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return exe.parent_path().parent_path() / "app" / "resources";
}

engine::ui::ComponentPtr BuildMenu(engine::ui::Packages& packages) {
    using namespace engine::ui;
    auto menu = std::make_shared<Component>();
    menu->SetName("Menu");
    menu->SetSize(1080, 1920);
    auto bg = std::make_shared<Image>();
    bg->SetUrl("ui://Loading_Package/Loading_Bg");
    bg->SetSize(1080, 1920);
    menu->AddChild(bg);

    auto topBar = std::make_shared<Graph>();
    topBar->SetColor("#B0101028");
    topBar->SetSize(1080, 140);
    menu->AddChild(topBar);
    const char* currencies[] = {"Icon_Gold", "Icon_Diamond", "Icon_Heart"};
    for (int i = 0; i < 3; ++i) {
        auto icon = std::make_shared<Loader>();
        icon->SetUrl(packages.GetItemURL("Sprite", currencies[i]));
        icon->SetXY(40 + i * 340.0f, 30);
        icon->SetSize(80, 80);
        menu->AddChild(icon);
        auto amount = std::make_shared<TextField>();
        amount->SetText(std::to_string(1200 * (i + 1)));
        amount->SetFontSize(44);
        amount->SetColor("#FFFFFF");
        amount->SetXY(130 + i * 340.0f, 40);
        amount->SetSize(200, 60);
        menu->AddChild(amount);
    }

    auto grid = std::make_shared<List>();
    grid->SetLayout(ListLayout::FlowHorizontal);
    grid->SetLineItemCount(6);
    grid->SetXY(60, 200);
    grid->SetSize(960, 1300);
    grid->SetColumnGap(0);
    grid->SetLineGap(20);
    const char* parts[] = {"Weapon", "Cap", "Clothes", "Ring", "Cuff", "Shoe"};
    for (int i = 0; i < 48; ++i) {
        auto cell = std::make_shared<Component>();
        cell->SetSize(160, 200);
        auto back = std::make_shared<Loader>();
        back->SetUrl(packages.GetItemURL("Sprite", "Rarity_" + std::to_string(i % 5 + 1)));
        back->SetSize(150, 150);
        cell->AddChild(back);
        auto icon = std::make_shared<Loader>();
        icon->SetUrl(packages.GetItemURL("Sprite", std::string("Equip_") + parts[i % 6] + "_" + std::to_string(i % 5 + 1)));
        icon->SetXY(15, 15);
        icon->SetSize(120, 120);
        cell->AddChild(icon);
        auto caption = std::make_shared<TextField>();
        caption->SetText("Lv." + std::to_string(i + 1));
        caption->SetFontSize(30);
        caption->SetColor("#FFFFFF");
        caption->SetAlign(TextAlign::Center);
        caption->SetXY(0, 150);
        caption->SetSize(150, 44);
        cell->AddChild(caption);
        grid->AddChild(cell);
    }
    menu->AddChild(grid);

    if (auto dialog = packages.CreateObject("MakeSure_Package", "MakeSure_Panel")) {
        if (auto com = dialog->asCom()) {
            if (auto t = com->GetChild("Title")) t->SetText("提示");
            if (auto t = com->GetChild("Text")) t->SetText("确定要合成这件装备吗？合成后原装备将会消失。");
            com->GetController("OneBtnControl")->SetSelectedIndex(1);
        }
        menu->AddChild(dialog);
    }
    return menu;
}

bool SetUp(Bench& b, std::string* error) {
    b.temp = fs::temp_directory_path() / ("bench-window-" + std::to_string(::getpid()));
    fs::create_directories(b.temp);
    engine::EngineOptions eo;
    eo.paths.resources = ResourcesDir();
    eo.paths.streaming = b.temp / "streaming";
    eo.paths.persistent = b.temp / "data";
    b.engine = std::make_unique<engine::Engine>(eo);
    auto& root = engine::ui::Root::Get();
    root.SetContentScaleFactor(1080, 1920);
    root.fonts().SetDefaultFont("JCYT600WNoCn");
    auto& packages = root.packages();
    for (const char* p : {"FGUI/Sprite", "FGUI/Common", "FGUI/Loading_Package", "FGUI/MakeSure_Package"})
        if (!packages.Add(p)) {
            *error = std::string("cannot add the package ") + p + " from " + eo.paths.resources.string();
            return false;
        }
    b.loading = packages.CreateObject("Loading_Package", "Loading_Panel")->asCom();
    b.loading->GetController("LoadingControl")->SetSelectedIndex(1);
    if (auto start = b.loading->GetChild("Start")->asCom()) start->GetChild("Text")->SetText("开始游戏");
    b.menu = BuildMenu(packages);
    b.clock = std::make_shared<engine::ui::TextField>();
    b.clock->SetFontSize(40);
    b.clock->SetColor("#FFFFFF");
    b.clock->SetXY(820, 40);
    b.clock->SetSize(240, 60);
    b.menu->AddChild(b.clock);
    root.root()->AddChild(b.loading);
    root.root()->AddChild(b.menu);

    engine::window::WindowOptions wo;
    wo.width = 540;
    wo.height = 960;
    wo.softwareRenderer = true;
    wo.audio = false;
    b.window = engine::window::Window::Open(wo, error);
    return b.window != nullptr;
}

void Show(engine::ui::Object* only) {
    for (const auto& c : engine::ui::Root::Get().root()->children()) c->SetVisible(c.get() == only);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))];
}

void DrawScreen(benchmark::State& state, engine::ui::Object* screen) {
    Bench& b = *gBench;
    std::vector<double> frames, empties;
    Clock::duration total{}, empty{};
    int n = 0;
    for (auto _ : state) {
        if (++n % 60 == 0) b.clock->SetText("00:" + std::to_string(10 + n / 60 % 50));
        Show(nullptr);
        auto t0 = Clock::now();
        b.window->Draw();
        auto t1 = Clock::now();
        Show(screen);
        b.window->Draw();
        auto t2 = Clock::now();
        b.window->PumpEvents();
        empties.push_back(Ms(t1 - t0));
        frames.push_back(Ms(t2 - t1));
        empty += t1 - t0;
        total += t2 - t1;
    }
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["empty_p50_ms"] = Percentile(empties, 0.5);
    state.counters["ratio"] = empty.count() > 0 ? static_cast<double>(total.count()) / empty.count() : 0.0;
    state.counters["objects"] = b.window->stats().objectsDrawn;
}

void BM_LoadingScreen(benchmark::State& state) { DrawScreen(state, gBench->loading.get()); }
void BM_MenuScreen(benchmark::State& state) { DrawScreen(state, gBench->menu.get()); }

}  // namespace

BENCHMARK(BM_LoadingScreen)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_MenuScreen)->Unit(benchmark::kMillisecond)->Iterations(600);

int main(int argc, char** argv) {
    if (!engine::window::HasDisplay()) {
        std::printf("bench_window: skipped, no display (run it under xvfb-run -a)\n");
        return 0;
    }
    engine::Log::SetEcho(false);
    Bench bench;
    std::string error;
    if (!SetUp(bench, &error)) {
        std::printf("bench_window: skipped, %s\n", error.c_str());
        return 0;
    }
    gBench = &bench;
    std::printf("bench_window: %s renderer, %gx%g\n", bench.window->rendererName().c_str(),
                bench.window->outputSize().x, bench.window->outputSize().y);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gBench = nullptr;
    bench.window.reset();
    bench.menu.reset();
    bench.loading.reset();
    bench.clock.reset();
    bench.engine.reset();
    std::error_code ec;
    fs::remove_all(bench.temp, ec);
    return 0;
}
