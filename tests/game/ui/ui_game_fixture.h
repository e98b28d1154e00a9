#pragma once
// A fresh engine with the game's UI packages and font laid out as the build installs them, the
// window manager initialised, and texts that show their key ("[Tip]").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio_backend.h"
#include "engine/ui/ui.h"
#include "foundation/BaseUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIPackageManager.h"
#include "support/audio_clips.h"
#include "support/engine_fixture.h"

class UiGameTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(resourcesDir() / "FGUI");
        for (const auto& f : fs::directory_iterator(testing_support::SourceDir() / "content/ui/FGUI"))
            if (f.path().extension() == ".json")
                fs::copy_file(f.path(), resourcesDir() / "FGUI" / f.path().filename());
        BaseUtility::SetLanguageLookup([](const std::string& key) { return "[" + key + "]"; });
        UIManager::Instance()->Initialize();
    }

    void WritePackage(const std::string& name, const std::string& text) {
        std::ofstream(resourcesDir() / "FGUI" / (name + ".json"), std::ios::binary) << text;
    }

    // Clips of these names in a bundle the asset manager holds, and the sound manager started.
    void ProvideSounds(const std::vector<std::string>& names) {
        testing_support::ProvideAudioClips(names, 800);
        AudioManager::Instance()->Initialize();
    }
    size_t Sounds(const std::string& clip) { return engine::Audio::Recorder()->Count(clip); }

    // A tap in the middle of an object (or at a point of it), as a finger would give it.
    void TapOn(const engine::ui::ObjectPtr& obj) {
        ASSERT_TRUE(obj);
        TapOn(obj, {obj->width() / 2, obj->height() / 2});
    }
    void TapOn(const engine::ui::ObjectPtr& obj, engine::Vector2 local) {
        ASSERT_TRUE(obj);
        engine::ui::Root::Get().input().Tap(obj->LocalToGlobal(local));
    }
};
