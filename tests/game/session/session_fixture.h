/*
 * Wires the session code to scripted endpoints before each test and gives the test handles to
 * drive them. SetUp installs a socket factory and an HTTP transport, then starts the event,
 * network and UI singletons on packages built from inline JSON. Each socket made is recorded in
 * sockets and states, and each request in requests, so an index means order of creation. Tests
 * then act from the far side: OpenConnection and the FakeSocket methods raise callbacks, Answer
 * completes a request, and Sent, SocketState and the dialog helpers read what the session did.
 */
#pragma once
// A fresh engine whose game connections and HTTP requests are scripted by the test: every socket
// the session makes is a FakeSocket the test can open, feed, close or fail, and every request
// waits for the test's answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/package.h"
#include "foundation/BaseUtility.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "session/HttpUtil.h"
#include "session/JsonData.h"
#include "session/NetworkMgr.h"
#include "session/SessionSocket.h"
#include "support/engine_fixture.h"

namespace session_test {

class FakeSocket : public SessionSocket {
  public:
    // Lives behind a shared_ptr held by both the socket and the test, so a test can still read
    // what was sent, or that the socket was destroyed, after the session has dropped it.
    struct Shared {
        std::string url;
        bool open = false;
        bool closeRequested = false;
        bool destroyed = false;
        std::vector<std::string> binary;
        std::vector<std::string> text;
    };
    FakeSocket() : state(std::make_shared<Shared>()) {}
    ~FakeSocket() override { state->destroyed = true; }

    void Connect(const std::string& url) override { state->url = url; }
    bool IsOpen() const override { return state->open; }
    // Records the bytes even while the socket is closed and reports success, so a failed send
    // can't be staged through this fake. Binary and text frames are kept apart, each list in
    // sending order.
    bool SendBinary(std::string_view bytes) override {
        state->binary.emplace_back(bytes);
        return true;
    }
    bool SendText(std::string_view t) override {
        state->text.emplace_back(t);
        return true;
    }
    // Only notes the wish to close: open stays true and onClose doesn't run until the test calls
    // Closed, which lets it examine the time between the two.
    void Close() override { state->closeRequested = true; }

    // What the client would report (callbacks copied first, as the real client does).
    void Open() {
        // Set before the callback runs, so a handler that asks IsOpen or sends at once finds the
        // socket open.
        state->open = true;
        if (auto f = onOpen) f();
    }
    void Receive(const std::string& bytes, bool binary = true) {
        if (auto f = onMessage) f(bytes, binary);
    }
    // Raises onError alone. A test that wants a close to follow the error has to call Closed as
    // well.
    void Fail(const std::string& why) {
        state->open = false;
        if (auto f = onError) f(why);
    }
    void Closed(uint16_t code, const std::string& reason) {
        state->open = false;
        if (auto f = onClose) f(code, reason);
    }

    std::shared_ptr<Shared> state;
};

// One request the session has made, with the callback that completes it. The session gets no
// result until the test invokes answer.
struct PendingRequest {
    HttpUtil::Request request;
    std::function<void(const engine::HttpResult&)> answer;
};

class SessionTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The raw pointer and the shared state are taken before ownership passes to the session.
        // Both lists grow together, so sockets[i] and states[i] belong to the same socket, but
        // only the state may be read once that socket is gone.
        SessionSocket::SetFactory([this] {
            auto socket = std::make_unique<FakeSocket>();
            sockets.push_back(socket.get());
            states.push_back(socket->state);
            return socket;
        });
        // Requests are parked rather than answered in place, so the code under test sees its
        // callback run later, as with a real transport, and in the order the test picks.
        HttpUtil::SetTransport(
            [this](const HttpUtil::Request& r, std::function<void(const engine::HttpResult&)> done) {
                requests.push_back({r, std::move(done)});
            });
        AEventMgr::Instance()->Initialize();
        NetworkMgr::Instance()->Initialize();
        // The packages are registered before UIManager is initialized, so the panels' components
        // can already be found when it starts.
        InstallPanels();
        UIManager::Instance()->Initialize();
        // Makes a looked-up text show its key: "Tip" becomes "<Tip>". Tests can then tell which
        // key was used without loading the language table.
        BaseUtility::SetLanguageLookup([](const std::string& key) { return "<" + key + ">"; });
    }

    // The dialog, the input blocker and the screens the handlers reach, as bare packages.
    static void InstallPanels() {
        auto& packages = engine::ui::Packages::Current();
        packages.AddFromText(R"({"format":1,"name":"MakeSure_Package","id":"mks00001","items":[
            {"id":"i0","name":"MakeSure_Panel","type":"component","size":[1080,1920],
             "controllers":[{"name":"OneBtnControl","pages":["one","two"],"selected":0}],
             "children":[{"name":"Title","type":"text"},{"name":"Text","type":"richtext"},
                         {"name":"Close_Btn","type":"button"},{"name":"Close_Btn_Full","type":"button"},
                         {"name":"Cancel_Btn","type":"button"},{"name":"MakeSure_Btn","type":"button"}]}]})",
                             "FGUI/MakeSure_Package");
        packages.AddFromText(R"({"format":1,"name":"NoClick_Package","id":"nck00001","items":[
            {"id":"i0","name":"NoClick_Panel","type":"component","size":[1080,1920],
             "children":[{"name":"Click_Mask","type":"button"}]}]})",
                             "FGUI/NoClick_Package");
        // The two reward screens with their lists, so that tests see what they were given.
        packages.AddFromText(R"({"format":1,"name":"BattleEndPackage","id":"bte00001","items":[
            {"id":"i0","name":"BattleEnd_Panel","type":"component","size":[1080,1920],
             "children":[{"name":"RewardList","type":"list","defaultItem":"ui://BattleEndPackage/RewardItemAnim"}]},
            {"id":"i1","name":"RewardItemAnim","type":"component","children":[{"name":"Data","src":"i2"}]},
            {"id":"i2","name":"RewardItem","type":"component",
             "controllers":[{"name":"EquipmentControl","pages":["piece","item"],"selected":1}],
             "children":[{"name":"num","type":"text"}]}]})",
                             "FGUI/BattleEndPackage");
        packages.AddFromText(R"({"format":1,"name":"GetReward_Package","id":"gtr00001","items":[
            {"id":"i0","name":"GetReward_Panel","type":"component","size":[1080,1920],
             "children":[{"name":"RewardList","type":"list","defaultItem":"ui://GetReward_Package/Equipment_GetReward"}]},
            {"id":"i1","name":"Equipment_GetReward","type":"button",
             "controllers":[{"name":"IsEquimeent","pages":["piece","item"],"selected":1}],
             "children":[{"name":"Level","type":"text"},{"name":"MaterialNum","type":"text"}]}]})",
                             "FGUI/GetReward_Package");
        const char* const screens[][2] = {{"Tavern_Package", "Tavern_Panel"},
                                          {"MainmenuPackage", "MainMenu_Panel"},
                                          {"Talent_Package", "Talent_Panel"},
                                          {"BagPackage", "Bag_Panel"}};
        int n = 0;
        for (const auto& [package, panel] : screens) {
            // The counter keeps the package ids distinct: the four screens get scr00001 to
            // scr00004.
            const std::string text = std::string(R"({"format":1,"name":")") + package + R"(","id":"scr0000)" +
                                     std::to_string(++n) + R"(","items":[{"id":"i0","name":")" + panel +
                                     R"(","type":"component","size":[1080,1920]}]})";
            packages.AddFromText(text, std::string("FGUI/") + package);
        }
    }

    MakeSure_Panel* Dialog() { return UIManager::Instance()->GetUI<MakeSure_Panel>(); }
    bool DialogShown() { return Dialog()->IsShowing(); }
    // A dialog whose Text element isn't set yet reads as an empty string instead of dereferencing
    // null.
    std::string DialogText() { return Dialog()->Text ? Dialog()->Text->text() : ""; }
    std::string DialogTitle() { return Dialog()->Title ? Dialog()->Title->text() : ""; }
    void ConfirmDialog() { Dialog()->MakeSure_Btn->onClick.Call(); }
    void CancelDialog() { Dialog()->Close_Btn->onClick.Call(); }

    // The socket the session made last; valid while its connection holds it.
    FakeSocket& Socket() { return *sockets.back(); }
    // Uses at(), so an index for a socket that was never made throws instead of reading past the
    // end.
    std::shared_ptr<FakeSocket::Shared> SocketState(size_t i) { return states.at(i); }

    // A connection made and opened, as after a login answer.
    std::shared_ptr<FwWebSocket> OpenConnection(const std::string& address = "ws://127.0.0.1:9") {
        auto conn = NetworkMgr::Instance()->CreateNewWebSocket(address);
        // Socket() is the newest socket, so this relies on CreateNewWebSocket having gone through
        // the factory before it returned.
        Socket().Open();
        return conn;
    }

    void Answer(size_t i, const std::string& body, const std::string& error = {}) {
        engine::HttpResult r;
        // An error text stands for a request that got no HTTP reply, hence status 0; otherwise the
        // status is 200. Answered requests stay in the list, so later indices don't shift.
        r.status = error.empty() ? 200 : 0;
        r.body = body;
        r.error = error;
        requests.at(i).answer(r);
    }

    // The envelopes the last socket sent, parsed.
    std::vector<JsonData> Sent(size_t socket) const {
        std::vector<JsonData> out;
        // Only binary frames are parsed; anything sent with SendText has to be read from the
        // state's text list.
        for (const auto& b : states.at(socket)->binary) out.push_back(JsonData::parse(b));
        return out;
    }
    std::vector<std::string> SentNames(size_t socket) const {
        std::vector<std::string> out;
        // An envelope's name is its first key: {"Login":{}} gives "Login". The envelope must
        // therefore not be empty.
        for (const auto& e : Sent(socket)) out.push_back(e.begin().key());
        return out;
    }

    std::vector<FakeSocket*> sockets;
    std::vector<std::shared_ptr<FakeSocket::Shared>> states;
    std::vector<PendingRequest> requests;
};

// Counts connection events with their arguments.
struct ConnectionEvents {
    struct Seen {
        std::string type;
        int32_t id;
        std::string text;
    };
    std::vector<Seen> seen;
    // The registered callbacks hold this object's address, so it has to stay in place for as long
    // as these events can fire.
    void Listen() {
        for (const auto& type :
             {AEventMgr::Evt_CONNECT_SUCCESS, AEventMgr::Evt_CONNECT_ERROR, AEventMgr::Evt_CONNECT_CLOSE}) {
            AEventMgr::Instance()->AddEvent(
                type, this,
                AEventAction{{this, "watch" + type}, [this, type](const void*, const AEventArgs& a) {
                                 // Arguments an event doesn't carry are recorded as -1 and an
                                 // empty string, so one record type fits all three events.
                                 seen.push_back({type, AEventMgr::Arg<int32_t>(a, 0).value_or(-1),
                                                 AEventMgr::Arg<std::string>(a, 1).value_or("")});
                             }});
        }
    }
};

}  // namespace session_test
