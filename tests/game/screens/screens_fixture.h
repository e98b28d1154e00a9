#pragma once
// The game's screens on a fresh engine: the UI packages and tables of the sample content, the
// shared packages added as the start-up adds them, and the player model and timer host made.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/ui/package.h"
#include "foundation/TimeUtil.h"
#include "foundation/ui/UIPackageManager.h"
#include "game/ui/ui_game_fixture.h"
#include "player/PlayerMessageManager.h"
#include "tables/DBLoader.h"
#include "tables/LanguageData.h"

class ScreensTest : public UiGameTest {
  protected:
    void SetUp() override {
        UiGameTest::SetUp();
        DB::DBLoader::SetTextSource([](const std::string& name) -> std::optional<std::string> {
            std::ifstream in(testing_support::SourceDir() / "content/tables" / (name + ".json"),
                             std::ios::binary);
            if (!in) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(in), {});
        });
        BaseUtility::SetLanguageLookup([](const std::string& key) { return DB::LanguageText(key); });
        UIPackageManager::Instance()->AddPackage("FGUI/Sprite");
        UIPackageManager::Instance()->AddPackage("FGUI/Common");
        PlayerMessageManager::Instance()->Initialize();
        TimeUtil::Instance();
    }

    UIManager& ui() { return *UIManager::Instance(); }
    std::string Text(const std::string& key) { return BaseUtility::GetLanguage(key); }
    // A component of a package, made as the screens make theirs.
    engine::ui::ObjectPtr Make(const std::string& package, const std::string& item) {
        UIPackageManager::Instance()->AddPackage("FGUI/" + package);
        return engine::ui::Packages::Current().CreateObject(package, item);
    }
    bool Queued(EWinSortingGroup layer, const std::string& name) {
        for (const auto& p : ui()._toOpenList[layer])
            if (p->WinName() == name) return true;
        return false;
    }
};
