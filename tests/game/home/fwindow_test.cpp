// FWindow: the owner's show and hide animations and the modal-wait indicator.
#include "home/FWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

namespace {

constexpr const char* kWaitPackage = R"({"format":1,"name":"Wait","id":"wait0001","items":[
  {"id":"w0","name":"Spinner","type":"component","size":[200,200]}]})";

using FWindowTest = testing_support::EngineTest;

TEST_F(FWindowTest, ShowAndHideRunTheCallsAndTheModalWaitAsSet) {
    struct Case {
        bool showCall, hideCall, modalWait;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                         Case{true, true, false}, Case{false, false, true}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "show call " << c.showCall << ", hide call " << c.hideCall
                                        << ", modal wait " << c.modalWait);
        RestartEngine();
        auto& root = engine::ui::Root::Get();
        ASSERT_NE(root.packages().AddFromText(kWaitPackage, "FGUI/Wait"), nullptr);
        if (c.modalWait) root.config().globalModalWaiting = "ui://Wait/Spinner";

        auto window = std::make_shared<FWindow>();
        int shows = 0, hides = 0;
        bool modalAtShowCall = false;
        if (c.showCall)
            window->showAnimCall = [&] {
                ++shows;
                modalAtShowCall = root.modalWaiting();
            };
        // An owner's hide animation takes the window off when it ends.
        if (c.hideCall)
            window->hideAnimCall = [&] {
                ++hides;
                window->HideImmediately();
            };

        window->Show();
        EXPECT_TRUE(window->isShowing());
        EXPECT_EQ(root.modalWaiting(), c.modalWait);
        EXPECT_EQ(shows, c.showCall ? 1 : 0);
        EXPECT_EQ(modalAtShowCall, c.showCall && c.modalWait);  // the indicator comes first

        window->Hide();
        EXPECT_EQ(hides, c.hideCall ? 1 : 0);
        // Without a hide call the toolkit's own hide is replaced by nothing: the window stays.
        EXPECT_EQ(window->isShowing(), !c.hideCall);
        EXPECT_EQ(root.modalWaiting(), c.modalWait);  // closing the indicator is the owner's
        window->HideImmediately();
        EXPECT_FALSE(window->isShowing());
        window.reset();
    }
}

}  // namespace
