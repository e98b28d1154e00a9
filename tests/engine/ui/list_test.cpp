/*
 * Drives a list through its plain, virtual and looping modes and checks which item objects exist,
 * where they lie and which index each one shows. The fixture writes a small package and adds it
 * before the list is made, because the list builds its rows from a URL in that package. A renderer
 * set by each test writes the item index into the row's text, and Titles reads the texts back in
 * child order. The expected positions follow from rows 50 high with a gap of 10, so one row starts
 * every 60, in a view 120 high.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/ui.h"
#include "support/engine_fixture.h"
#include "ui_test_util.h"

using namespace engine::ui;
using testing_support::EngineTest;

namespace {

class ListTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteResource(resourcesDir(), "FGUI/Rows.json", R"({"format":1,"name":"Rows","id":"rows0001","items":[
            {"id":"r","name":"Row","type":"button","size":[100,50],"children":[{"name":"title","type":"text","size":[100,50]}]},
            {"id":"s","name":"Sep","type":"component","size":[100,10]}]})");
        // A fatal failure here leaves SetUp before the list exists, and gtest then skips the test
        // body, so no test runs on a null list.
        ASSERT_TRUE(Packages::Current().Add("FGUI/Rows"));
        list = std::make_shared<List>();
        list->SetName("List");
        list->SetSize(100, 120);
        list->SetLineGap(10);
        list->SetDefaultItem("ui://Rows/Row");
        Root::Get().root()->AddChild(list);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& c : list->children()) t.push_back(c->text());
        return t;
    }
    std::shared_ptr<List> list;
};

TEST_F(ListTest, PlainListsRenderEveryItemAndReuseTheirPool) {
    std::vector<int> rendered;
    list->itemRenderer = [&](int i, const ObjectPtr& item) {
        rendered.push_back(i);
        item->SetText("row" + std::to_string(i));
    };
    list->SetNumItems(4);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->GetChildAt(2)->y(), 120);
    // Addresses are enough to tell reuse from creation, since the pooled items stay alive between
    // the two calls.
    std::set<Object*> made;
    for (const auto& c : list->children()) made.insert(c.get());

    list->SetNumItems(1);
    EXPECT_EQ(list->PoolSize(), 3u);
    list->SetNumItems(4);
    EXPECT_EQ(list->PoolSize(), 0u);
    for (const auto& c : list->children())
        EXPECT_TRUE(made.count(c.get())) << "no new item while the pool has some";

    // Items added by URL keep their own pool, and moving items to the top puts them first.
    list->AddItemFromPool("ui://rows0001s");
    EXPECT_EQ(list->numChildren(), 5);
    list->MoveToTop(list->GetChildAt(2).get());
    list->MoveToTop(list->GetChildAt(2).get());
    // The first move gives row2, row0, row1, row3. Index 2 is then row1, which the second move
    // puts in front. The separator has no title, so its text is empty.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"row1", "row2", "row0", "row3", ""}));
    EXPECT_EQ(list->GetChildAt(1)->y(), 60) << "laid out again after the move";
    list->RemoveChildrenToPool();
    EXPECT_EQ(list->PoolSize(), 5u);
    // The separator was added by its id URL and is asked for by its name URL; both lead to the
    // same item.
    auto sep = list->GetFromPool("ui://Rows/Sep");
    ASSERT_TRUE(sep);
    EXPECT_EQ(sep->name(), "Sep");
}

TEST_F(ListTest, VirtualListsHoldOnlyTheItemsInView) {
    std::vector<int> rendered;
    list->SetVirtual();
    list->itemRenderer = [&](int i, const ObjectPtr& item) {
        rendered.push_back(i);
        item->SetText("row" + std::to_string(i));
    };
    list->SetNumItems(100);
    // 120 of view over rows of 60: rows 0, 1 and the top of 2.
    EXPECT_EQ(list->numItems(), 100);
    // Row 2 starts at 120, exactly where the view ends, so it is not built yet.
    EXPECT_EQ(list->numChildren(), 2);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(list->scrollPane()->contentHeight(), 100 * 60 - 10);

    rendered.clear();
    list->scrollPane()->SetPosY(90);
    // The view now covers 90 to 210: row 1 ends at 110, row 3 starts at 180, and row 0, which
    // ended at 50, is gone.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"row1", "row2", "row3"}));
    EXPECT_EQ(rendered, (std::vector<int>{2, 3})) << "only items new in view are rendered";
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 1);
    EXPECT_EQ(list->ItemIndexToChildIndex(3), 2);
    EXPECT_EQ(list->ItemIndexToChildIndex(50), -1);

    list->ScrollToView(99);
    // The content is 5990 high and the view 120, which leaves 5870 as the furthest position.
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 5870) << "the end of the content";
    EXPECT_EQ(list->ChildIndexToItemIndex(list->numChildren() - 1), 99);
    list->ScrollToView(5, false, true);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 300);
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 5);

    // A tap reaches the item in view and names it.
    int clicked = -1;
    list->onClickItem.Add([&](EventContext& c) {
        auto item = std::any_cast<ObjectPtr>(c.data);
        // Children are only the rows in view, so the child index has to be converted: child 1
        // stands for item 6 while the list starts at item 5.
        clicked = list->ChildIndexToItemIndex(list->GetChildIndex(item.get()));
    });
    Root::Get().input().Tap({50, 70});  // the list shows rows 5 and 6 from y 0
    EXPECT_EQ(clicked, 6);
}

TEST_F(ListTest, LoopingListsRepeatTheirItemsWithoutEnd) {
    list->SetVirtualAndLoop();
    list->itemRenderer = [](int i, const ObjectPtr& item) { item->SetText(std::to_string(i)); };
    list->SetNumItems(3);
    auto* pane = list->scrollPane();
    pane->SetPosY(60 * 3 * 1000 + 60);  // a thousand turns on
    // One turn is 3 rows of 60, or 180, so 180060 is a thousand turns plus one row, and the view
    // starts on item 1.
    EXPECT_FLOAT_EQ(pane->posY(), 180060) << "no clamping in loop mode";
    EXPECT_EQ(Titles(), (std::vector<std::string>{"1", "2"}));
    pane->SetPosY(-60);
    // One row before the start wraps round to the last item, followed by item 0.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 2);
    list->ScrollToView(1);
    // Copies of item 1 start at -120 and at 60. From position -60 the first is 60 away and the
    // second 120.
    EXPECT_FLOAT_EQ(pane->posY(), -120) << "the copy of item 1 nearest to the view";
    EXPECT_EQ(list->ItemIndexToChildIndex(1), 0);
}

}  // namespace
