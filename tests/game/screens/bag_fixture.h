#pragma once
// The bag and its pages on a fresh engine: the screens' fixture, the hero model's templates in a
// bundle, a connection that records what the screens send, and a few ways to lay out an inventory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/PlayGame_Start.h"
#include "engine/anim/anim_components.h"
#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "engine/json/record.h"
#include "engine/render/render_components.h"
#include "foundation/assets/AssetBundleManager.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "player/records/UserAssets.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens_fixture.h"
#include "session/MessageRouter.h"
#include "session/NetworkMgr.h"
#include "session/SessionSocket.h"

namespace bag_test {

// Keeps what the client sends; open at once.
class RecordingSocket : public SessionSocket {
  public:
    explicit RecordingSocket(std::shared_ptr<std::vector<std::string>> sent) : sent_(std::move(sent)) {}
    void Connect(const std::string&) override {}
    bool IsOpen() const override { return true; }
    bool SendBinary(std::string_view bytes) override {
        sent_->emplace_back(bytes);
        return true;
    }
    bool SendText(std::string_view) override { return true; }
    void Close() override {}

  private:
    std::shared_ptr<std::vector<std::string>> sent_;
};

class BagTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::RegisterAnimComponents();
        engine::RegisterRenderComponents();
        RegisterBattleScene();  // the hero's animation component among the template components
        std::vector<engine::Abx1Entry> entries;
        for (const char* name : {"Player_Equipment", "UI_HeCheng_Glow"}) {
            auto text = engine::ReadFile(testing_support::SourceDir() / "content/templates" /
                                         (std::string(name) + ".json"));
            ASSERT_TRUE(text) << name;
            entries.push_back({engine::AssetKind::Template, name, *text});
        }
        auto bytes = engine::WriteAbx1(entries);
        ASSERT_TRUE(bytes);
        auto bundle = engine::AssetBundle::LoadFromMemory(*bytes, "templates");
        ASSERT_TRUE(bundle);
        for (const char* name : {"Player_Equipment", "UI_HeCheng_Glow"})
            AssetBundleManager::Instance()->AssetNameToBundleList[name] = bundle;
        BagManager::Instance()->Initialize();
        RedPointManager::Instance()->Initialize();
        PlayerMessageManager::Instance()->Uid = 4294967301;
        SessionSocket::SetFactory([this] { return std::make_unique<RecordingSocket>(sent); });
        NetworkMgr::Instance()->CreateNewWebSocket("ws://127.0.0.1:9");
    }

    UI_Project::Bag_Panel& bag() { return *ui().GetUI<UI_Project::Bag_Panel>(); }
    BagManager& inventory() { return *BagManager::Instance(); }
    PlayerMessageManager& player() { return *PlayerMessageManager::Instance(); }

    void SetGold(int64_t gold) {
        UserAssets a;
        a.Coin = gold;
        player().SetAssetData(a);
    }
    void Wear(int32_t part, int32_t exId, int32_t uid, int32_t level) {
        player().SetPlayerEquipmentData(part, exId, uid, level);
    }
    void Own(int32_t exId, int32_t uid, int32_t level) {
        inventory().ChangeEquipmentDatanum(exId, uid, 1, level);
    }

    // A reply as the server sends it, through the game's router.
    void Reply(const std::string& name, JsonData body) {
        if (!body.contains("Code")) body["Code"] = 0;
        JsonData envelope;
        envelope[name] = body;
        MessageRouter::Route(name, envelope);
    }

    // The bodies of the requests of that name sent so far.
    std::vector<JsonData> Sent(const std::string& name) const {
        std::vector<JsonData> out;
        for (const auto& frame : *sent) {
            auto tree = engine::json::Parse(frame);
            if (tree && tree->contains(name)) out.push_back((*tree)[name]);
        }
        return out;
    }

    // The piece rows of the bag's list from the top, as (table id, level).
    std::vector<std::pair<int32_t, int32_t>> ListedPieces() {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& child : bag().DataList->children())
            for (const auto& row : bag().AllEquipments)
                if (row.obj.get() == child.get()) out.emplace_back(row.ExcelId, row.Level);
        return out;
    }
    // The list item of the row of that unique id (merge mode: pieces, worn ones too).
    UI_Project::ObjectPtr RowOf(int32_t uid) {
        for (const auto& row : bag().CurAllItems)
            if (row.ID == uid && row.obj) return row.obj;
        for (const auto& row : bag().AllEquipments)
            if (row.ID == uid) return row.obj;
        return nullptr;
    }
    // The list item of a material stack.
    UI_Project::ObjectPtr MaterialRow(int32_t itemId) {
        for (const auto& row : bag().CurAllItems)
            if (row.ExcelId == itemId && row.obj) return row.obj;
        return nullptr;
    }
    int Page(const UI_Project::ObjectPtr& obj, const char* controller) {
        auto c = UI_Project::ChildController(obj, controller);
        return c ? c->selectedIndex() : -1;
    }
    bool Shown(RedPointType kind) { return RedPointManager::Instance()->GetRedPointState(kind); }

    std::shared_ptr<std::vector<std::string>> sent = std::make_shared<std::vector<std::string>>();
};

}  // namespace bag_test
