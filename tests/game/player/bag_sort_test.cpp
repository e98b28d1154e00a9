#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/list.h"
#include "player/BagManager.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerTest;

struct RowSpec {
    const char* name;
    int32_t excelId, level, quality, part;
    int page;  // the "IsEquimeent" page of the row's item
};

// The bag's list: a material row "M" first, then one item per row.
struct BagList {
    std::shared_ptr<engine::ui::List> list = std::make_shared<engine::ui::List>();
    std::vector<EquipmentItems> rows;

    explicit BagList(const std::vector<RowSpec>& specs) {
        auto material = std::make_shared<engine::ui::Component>();
        material->SetName("M");
        material->AddController("IsEquimeent", {"equip", "item"}, 1);
        list->AddChild(material);
        for (const auto& s : specs) {
            auto item = std::make_shared<engine::ui::Component>();
            item->SetName(s.name);
            item->AddController("IsEquimeent", {"equip", "item"}, s.page);
            list->AddChild(item);
            EquipmentItems row;
            row.ExcelId = s.excelId;
            row.Level = s.level;
            row.Quality = s.quality;
            row.Part = s.part;
            row.obj = item;
            rows.push_back(row);
        }
    }
    std::string Order() const {
        std::string out;
        for (const auto& c : list->children()) out += c->name();
        return out;
    }
    std::string RowOrder() const {
        std::string out;
        for (const auto& r : rows) out += r.obj->name();
        return out;
    }
};

// A, E: equal in every key; B: a higher group; C: a later part; D: a higher level; F: no
// equipment row; G: shows the item look; H: no part.
const std::vector<RowSpec> kRows = {
    {"A", 100101, 3, 10, 1, 0}, {"B", 100102, 3, 20, 1, 0}, {"C", 100201, 3, 10, 2, 0},
    {"D", 100101, 5, 10, 1, 0}, {"E", 100101, 3, 10, 1, 0}, {"F", 999, 9, 30, 1, 0},
    {"G", 100301, 1, 10, 3, 1}, {"H", 100101, 1, 10, 0, 0},
};

TEST_F(PlayerTest, TheThreeSortsOrderTheBagListFromTheTop) {
    using Sort = void (BagManager::*)(engine::ui::List&, std::vector<EquipmentItems>&);
    struct Case {
        const char* log;
        Sort sort;
        std::string items;  // the list from the top
        std::string rows;   // the given rows afterwards
    };
    const std::vector<Case> cases = {
        {"按照等级排序", &BagManager::LevelSort_Click, "DBEACHGMF", "GHABCEDF"},
        {"按照品质排序", &BagManager::QualitySort_Click, "BHDEACGMF", "ACDEGHBF"},
        {"按照部位排序", &BagManager::PartSort_Click, "BDEACMFGH", "ABCDEFGH"},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        BagList bag(kRows);
        (BagManager::Instance()->*c.sort)(*bag.list, bag.rows);
        EXPECT_EQ(bag.Order(), c.items) << c.log;
        EXPECT_EQ(bag.RowOrder(), c.rows) << c.log;
        EXPECT_TRUE(engine::Log::Contains(c.log));
    }
}

TEST_F(PlayerTest, EqualLevelsShowInReverseOfTheGivenRows) {
    BagList bag({{"1", 100101, 3, 10, 1, 0}, {"2", 100101, 5, 10, 1, 0}, {"3", 100101, 3, 10, 1, 0}});
    BagManager::Instance()->LevelSort_Click(*bag.list, bag.rows);
    EXPECT_EQ(bag.Order(), "231M");
}

}  // namespace
