// Draw time per frame in the game's window with SDL's software renderer (run it under a display:
// xvfb-run -a build/default/bench/bench_window). Each screen is drawn and shown as a frame is;
// the counters are the p50 and p99 of one frame in milliseconds (goal: p99 under 8 ms, half of a
// 60 fps frame) and "ratio", the screen's frame time over an empty frame's (clearing and showing
// the window alone), both measured in the same loop; "objects" and "world" count the UI objects
// and world renderers or tiles drawn, "stand_ins" the zoom frames' pictures drawn from another
// size's copy. Without a display it says so and skips.
//
// Screens: the loading screen as the game shows it; a menu-sized screen made from the shipped
// packages (the loading art, a grid of 48 icons on their grade backdrops with captions, a bar of
// currencies, the confirmation dialog on top); the main menu's map (the home map's three tile
// layers and its buildings, as the scene builds them, under the main menu panel); the same map
// while its camera zooms in and out (a new size of every picture each frame); and a battle's world (the
// chapter background, a full board of 42 blocks, 200 balls in flight and the hero). The world's pictures are
// the ones the build renders (build/content/sprites), in a bundle as the game ships them.
// BENCH_WINDOW_SHOTS=<folder> keeps a picture of each screen.
#include "engine/window/window.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_types.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/root.h"
#include "engine/ui/text.h"
#include "home/HomeMap.h"
#include "tables/BuildingData.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Bench {
    fs::path temp;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::window::Window> window;
    engine::ui::ComponentPtr loading;
    engine::ui::ComponentPtr menu;
    engine::ui::ComponentPtr mapBar;  // the main menu panel over the map
    engine::ui::TextFieldPtr clock;   // a text that changes now and then, as a timer does
    std::shared_ptr<engine::AssetBundle> pictures;
    std::vector<engine::GameObject*> home, battle;  // the two worlds' top objects
    std::vector<engine::GameObject*> balls;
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
        icon->SetUrl(packages.GetItemURL(
            "Sprite", std::string("Equip_") + parts[i % 6] + "_" + std::to_string(i % 5 + 1)));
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

// The rendered world pictures in one bundle, with their side entries.
std::shared_ptr<engine::AssetBundle> LoadPictures() {
    std::vector<engine::Abx1Entry> entries;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path made = exe.parent_path().parent_path() / "content" / "sprites";
    for (const auto& folder : {made, made / "templates"})
        for (const auto& f : fs::directory_iterator(folder, ec)) {
            if (f.path().extension() != ".png") continue;
            auto png = engine::ReadFile(f.path());
            if (!png) continue;
            const std::string name = engine::ToLowerAscii(f.path().stem().string());
            entries.push_back({engine::AssetKind::Sprite, name, *png});
            fs::path side = f.path();
            side.replace_extension(".json");
            if (auto meta = engine::ReadFile(side))
                entries.push_back(
                    {engine::AssetKind::Raw, name + std::string(engine::SpriteAsset::kSideSuffix), *meta});
        }
    if (entries.empty()) return nullptr;
    auto bytes = engine::WriteAbx1(entries);
    return bytes ? engine::AssetBundle::LoadFromMemory(*bytes, "sprites") : nullptr;
}

std::vector<engine::GameObject*> NewRoots(size_t before) {
    std::vector<engine::GameObject*> out;
    const auto& roots = engine::Engine::Current().world().Roots();
    for (size_t i = before; i < roots.size(); ++i) out.push_back(roots[i].get());
    return out;
}

engine::GameObject* Sprite(const char* texture, engine::GameObject* parent, engine::Vector3 at, float w,
                           float h, const char* layer, int order) {
    auto obj = engine::GameObject::Create(texture, parent);
    obj->transform().position = at;
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::Create(texture, {0, 0, w * 100, h * 100});
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return obj.get();
}

// The battle's world as its templates lay it out: camera, background, a full 6 x 7 board, the hero
// and 200 balls spread over the field.
void BuildBattle(Bench& b) {
    const size_t before = engine::Engine::Current().world().Roots().size();
    engine::SortingLayer::SetLayers({"Background", "Default", "Block", "Ball", "Player", "Effect"});
    auto cam = engine::GameObject::Create("Main Camera");
    cam->tag = engine::Camera::kMainCameraTag;
    cam->transform().position = {0.035f, -1.6f, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 8;
    auto main = engine::GameObject::Create("Main");
    Sprite("BG_Battle_1", main.get(), {0.035f, -1.6f, 10}, 9, 16, "Background", -100);
    const char* kinds[] = {"Monster_Slime",  "Monster_Gargoyle", "Monster_Golem", "Monster_Mimic",
                           "Monster_Knight", "Monster_Archer",   "Monster_Mage",  "Monster_IceArcher",
                           "Block_Stone",    "Prop_Ball",        "Prop_Box"};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 6; ++x) {
            auto block = engine::GameObject::Create(kinds[(x + y * 6) % 11], main.get());
            block->transform().position = {-3.34f + 1.35f * x, 2.77f - 1.285f * y, 0};
            auto model = engine::GameObject::Create("Model", block.get());
            model->AddComponent<engine::SkeletonAnimation>();
            auto* mesh = model->AddComponent<engine::MeshRenderer>();
            mesh->size = {1.3f, 1.235f};
            mesh->SetSortingLayerName("Block");
            mesh->sortingOrder = y + 1;
        }
    for (const char* part : {"Char1_Body", "Char1_Head", "Char1_Weapon"})
        Sprite(part, main.get(), {0.035f, -6.3325f, 0}, 0.9f, 0.5f, "Player", 20);
    const char* balls[] = {"Bullet_Normal", "Bullet_Fire", "Bullet_Ice", "Bullet_Thunder"};
    for (int i = 0; i < 200; ++i) {
        const float x = -3.8f + 7.7f * float((i * 37) % 200) / 200.0f;
        const float y = -5.4f + 8.6f * float((i * 91) % 200) / 200.0f;
        b.balls.push_back(Sprite(balls[i % 4], main.get(), {x, y, 0}, 0.3f, 0.3f, "Ball", 10));
    }
    b.battle = NewRoots(before);
}

void BuildHome(Bench& b) {
    const size_t before = engine::Engine::Current().world().Roots().size();
    if (auto text = engine::ReadFile(fs::path(GAME_SOURCE_DIR) / "content/tables/BuildingData.json"))
        DB::BuildingData::LoadFromText(*text);
    home_map::Build();
    b.home = NewRoots(before);
}

void ShowWorld(const std::vector<engine::GameObject*>* only) {
    for (auto* list : {&gBench->home, &gBench->battle})
        for (auto* o : *list) o->SetActive(list == only);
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
    // The main menu panel over the map, as its package lays it out.
    for (const char* p : {"FGUI/DownBtnPackage", "FGUI/MainmenuPackage"})
        if (!packages.Add(p)) {
            *error = std::string("cannot add the package ") + p;
            return false;
        }
    if (auto panel = packages.CreateObject("MainmenuPackage", "MainMenu_Panel")) b.mapBar = panel->asCom();
    if (!b.mapBar) {
        *error = "no MainMenu_Panel in MainmenuPackage";
        return false;
    }
    root.root()->AddChild(b.mapBar);

    b.pictures = LoadPictures();
    if (!b.pictures) {
        *error = "no world pictures in the build (rsvg-convert)";
        return false;
    }
    BuildHome(b);
    BuildBattle(b);

    engine::window::WindowOptions wo;
    wo.width = 540;
    wo.height = 960;
    wo.softwareRenderer = true;
    wo.audio = false;
    b.window = engine::window::Window::Open(wo, error);
    return b.window != nullptr;
}

// The balls fly on: each frame every ball moves by a step of its own, bouncing inside the field.
void MoveBalls(Bench& b, int frame) {
    for (size_t i = 0; i < b.balls.size(); ++i) {
        auto& p = b.balls[i]->transform().position;
        const float vx = 0.09f * float(int(i % 7) - 3), vy = 0.11f * float(int(i % 5) - 2) + 0.05f;
        const int dir = (frame / 60) % 2 == 0 ? 1 : -1;
        p.x = std::clamp(p.x + vx * dir, -3.8f, 3.9f);
        p.y = std::clamp(p.y + vy * dir, -5.4f, 3.2f);
    }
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

void DrawScreen(benchmark::State& state, const char* name, engine::ui::Object* screen,
                const std::vector<engine::GameObject*>* world = nullptr, bool zoom = false) {
    Bench& b = *gBench;
    ShowWorld(world);
    std::vector<double> frames, empties;
    Clock::duration total{}, empty{};
    int n = 0;
    for (auto _ : state) {
        if (++n % 60 == 0) b.clock->SetText("00:" + std::to_string(10 + n / 60 % 50));
        Show(nullptr);
        ShowWorld(nullptr);
        auto t0 = Clock::now();
        b.window->Draw();
        auto t1 = Clock::now();
        Show(screen);
        ShowWorld(world);
        if (world == &b.battle) MoveBalls(b, n);
        if (zoom)
            if (auto* cam = engine::Camera::main()) cam->orthographicSize = 4.5f + 1.5f * std::sin(n * 0.05f);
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
    state.counters["world"] = b.window->stats().worldDrawn;
    if (const char* dir = std::getenv("BENCH_WINDOW_SHOTS"); dir && *dir)
        b.window->SaveScreenshot(fs::path(dir) / (std::string(name) + ".png"));
}

void BM_LoadingScreen(benchmark::State& state) { DrawScreen(state, "loading", gBench->loading.get()); }
void BM_MenuScreen(benchmark::State& state) { DrawScreen(state, "menu", gBench->menu.get()); }
void BM_MainMenuMap(benchmark::State& state) {
    DrawScreen(state, "main_menu_map", gBench->mapBar.get(), &gBench->home);
}
void BM_MainMenuMapZooming(benchmark::State& state) {
    DrawScreen(state, "main_menu_map_zoom", gBench->mapBar.get(), &gBench->home, true);
    if (auto* cam = engine::Camera::main()) cam->orthographicSize = 5;
    state.counters["stand_ins"] = double(gBench->window->stats().standIns);
}
void BM_BattleBoard200Balls(benchmark::State& state) {
    DrawScreen(state, "battle", nullptr, &gBench->battle);
}

}  // namespace

BENCHMARK(BM_LoadingScreen)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_MenuScreen)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_MainMenuMap)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_MainMenuMapZooming)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_BattleBoard200Balls)->Unit(benchmark::kMillisecond)->Iterations(600);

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
    bench.mapBar.reset();
    bench.pictures.reset();
    bench.menu.reset();
    bench.loading.reset();
    bench.clock.reset();
    bench.engine.reset();
    std::error_code ec;
    fs::remove_all(bench.temp, ec);
    return 0;
}
