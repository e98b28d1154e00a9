#pragma once
// The screens with a game connection whose socket only records what is sent, the answers handed
// to the message router as the network would, and the home base's buildings as entities.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/MakeSure_Panel.h"
#include "home/EntityManager.h"
#include "screens_fixture.h"
#include "session/JsonData.h"
#include "session/MessageRouter.h"
#include "session/NetworkMgr.h"
#include "session/SessionSocket.h"
#include "tables/BuildingData.h"

class PanelsTest : public ScreensTest {
  protected:
    // A socket that is open at once and keeps every frame sent on it.
    class RecordingSocket : public SessionSocket {
      public:
        explicit RecordingSocket(std::shared_ptr<std::vector<std::string>> sent) : sent_(std::move(sent)) {}
        void Connect(const std::string&) override {}
        bool IsOpen() const override { return true; }
        bool SendBinary(std::string_view bytes) override {
            sent_->emplace_back(bytes);
            return true;
        }
        bool SendText(std::string_view text) override { return SendBinary(text); }
        void Close() override {}

      private:
        std::shared_ptr<std::vector<std::string>> sent_;
    };

    void SetUp() override {
        ScreensTest::SetUp();
        sent_ = std::make_shared<std::vector<std::string>>();
        auto sent = sent_;
        SessionSocket::SetFactory([sent] { return std::make_unique<RecordingSocket>(sent); });
        NetworkMgr::Instance()->Initialize();
        NetworkMgr::Instance()->CreateNewWebSocket("ws://127.0.0.1:9");
        PlayerMessageManager::Instance()->Uid = 4294967301;
    }

    // The bodies of the requests of that name sent so far, in order.
    std::vector<JsonData> Sent(const std::string& name) const {
        std::vector<JsonData> bodies;
        for (const auto& frame : *sent_) {
            auto envelope = JsonData::parse(frame, nullptr, false);
            if (envelope.is_object() && envelope.contains(name)) bodies.push_back(envelope[name]);
        }
        return bodies;
    }
    size_t SentCount() const {
        size_t n = 0;
        for (const auto& frame : *sent_) n += frame.find("CSHeartBeatReq") == std::string::npos;
        return n;
    }

    // An answer as the server would send it.
    void Deliver(const std::string& frame) {
        auto envelope = JsonData::parse(frame);
        ASSERT_TRUE(MessageRouter::Route(envelope.begin().key(), envelope)) << frame;
    }

    // A building of the home base at a level.
    std::shared_ptr<Kestrov::Entity::Entity> AddBuilding(int32_t id, int32_t level) {
        using namespace Kestrov::Entity;  // where the registry is moving
        auto entity = std::make_shared<Kestrov::Entity::Entity>();
        entity->Data = DB::BuildingData::Get(id);
        entity->Level = level;
        EntityManager::Instance()->EntityDic[id] = entity;
        return entity;
    }

    MakeSure_Panel* Dialog() { return ui().GetUI<MakeSure_Panel>(); }
    bool DialogShows(const std::string& text) {
        return ui().IsOpenWindow("MakeSure_Panel") && Dialog()->Text && Dialog()->Text->text() == text &&
               Dialog()->Title && Dialog()->Title->text() == Text("Tip");
    }

    std::shared_ptr<std::vector<std::string>> sent_;
};
