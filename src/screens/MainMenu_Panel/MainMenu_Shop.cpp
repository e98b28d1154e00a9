// The main menu's building shop page and the hooks the home base calls on the menu.
#include <vector>

#include "engine/core/text_format.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"
#include "foundation/BaseUtility.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "home/EntityManager.h"
#include "home/GridRoot.h"
#include "home/HomeEditorManager.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/BuildingData.h"
#include "tables/BuildingShopData.h"

namespace UI_Project {

namespace {

// The town hall's level; 0 (everything locked) while no town hall has been built.
int32_t TownHallLevel() {
    // Held by reference and tested on each call, because the hall may not exist yet when the shop
    // is opened.
    const auto& hall = Kestrov::Entity::GuildhallEntity::Instance;
    return hall ? hall->Level : 0;
}

std::string NeedTownHallText(int32_t level) {
    return engine::Format(BaseUtility::GetLanguage("NeedMainBulidingLv"), level);
}

}  // namespace

void MainMenu_Panel::ShowTip(const std::string& text) {
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(BaseUtility::GetLanguage("Tip"), text,
                                                                       {}, {}, true);
}

void MainMenu_Panel::OpenBuild_CLick() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    // Filled before the page is shown, so buildings placed since the last visit are gone and the
    // locks match the hall's present level.
    RefreshBuyBuildingPage();
    SelectPage(BuildControl, 1);
}

void MainMenu_Panel::CloseBuild_Click() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    SelectPage(BuildControl, 0);
    // BuyBuild switches to page 0 itself instead of coming through here, so the temporary view it
    // has just created is not handed to this release.
    HomeEditorManager::Instance()->ReleaseCurEntityView();
}

void MainMenu_Panel::RefreshBuyBuildingPage() {
    Build_Items.clear();
    std::vector<std::shared_ptr<const DB::BuildingShopData>> rows;
    auto* entities = EntityManager::Instance();
    // A building that already stands is left out, so each is offered until it is built. From here
    // on an item's index refers to this filtered list, not to the table.
    for (const auto& row : DB::BuildingShopData::GetAll())
        if (!entities->ContainEntity(row->BuildingID)) rows.push_back(row);
    if (!Build_List) return;
    const int count = static_cast<int>(rows.size());
    // Items are reused between refreshes, so the loop below sets texts, lock and handlers on each
    // of them again. With 5 on offer and one since built, the count goes to 4 and the remaining
    // items move to new rows.
    if (Build_List->numItems() != count) Build_List->SetNumItems(count);
    const int32_t hallLevel = TownHallLevel();
    // Bounded by the children as well, so a list holding fewer items than requested is not read
    // past its end.
    for (int i = 0; i < count && i < Build_List->numChildren(); ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        auto item = std::make_shared<MainmenuPackage::Build_Item>(Build_List->GetChildAt(i));
        Build_Items.push_back(item);
        if (item->Icon) item->Icon->SetUrl(FIconHelper::GetIconUrl(row->Icon, "Sprite"));
        if (item->UnLock_Desc) item->UnLock_Desc->SetText(NeedTownHallText(row->NeedMainBuildingLevel));
        // Locked only when the hall is strictly below the need: for a row that needs 3, hall level
        // 2 selects page 1 and level 3 selects page 0.
        SelectPage(item->LockControl, hallLevel < row->NeedMainBuildingLevel ? 1 : 0);
        if (item->ResData) {
            // The price button sits on the item: its tap is the purchase, and goes no further
            // up, or the item's own handler would buy a second time.
            item->ResData->onClick.Set([this, row](engine::ui::EventContext& context) {
                context.StopPropagation();
                AudioManager::Instance()->PlaySfx("Button_Click_Small");
                BuyBuild(row);
            });
            item->ResData->SetText(std::to_string(row->NeedWood));
        }
        // The handler keeps its own shared pointer to the row, as the vector of rows is gone by
        // the time of a tap.
        if (item->Root) item->Root->onClick.Set([this, row] { BuyBuild(row); });
    }
}

// Checks the level, then the wood, and stops at the first failure, so a player short of both sees
// only the town hall tip. Locked items can still be tapped, which is why the level is tested here
// too. No wood is taken in this method; the price travels with the view data.
void MainMenu_Panel::BuyBuild(const std::shared_ptr<const DB::BuildingShopData>& row) {
    if (!row) return;
    if (TownHallLevel() < row->NeedMainBuildingLevel) {
        ShowTip(NeedTownHallText(row->NeedMainBuildingLevel));
        return;
    }
    // Wood equal to the price is enough: 100 buys a building that costs 100.
    if (PlayerMessageManager::Instance()->Wood() < row->NeedWood) {
        ShowTip(BaseUtility::GetLanguage("WoodIsNotEnought"));
        return;
    }
    auto building = DB::BuildingData::Get(row->BuildingID);
    if (!building) return;  // logged by the table
    auto* grid = GridRoot::Instance();
    if (!grid) {
        LogUtility::Error("购买建筑: 没有地图, 无法放置");
        return;
    }
    Kestrov::Entity::TempEntityViewData data;
    SharedCells around;
    // Fills the footprint cells for the building's size straight into the view data. The second
    // list is an output the call asks for and is not used afterwards.
    grid->GetRectangleRangeList(building->LandType_X, building->LandType_Y, data.originShapes, around);
    data.position = {0, 0, 0};
    data.rotete = false;
    data.prefab = building->Prefab;
    // Two different keys: the shop row's own id here, and the building's id on the next line.
    data.shopId = row->id;
    data.buildID = row->BuildingID;
    data.cost = row->NeedWood;
    LogUtility::InfoFormat("购买建筑 {0}", row->BuildingID);
    HomeEditorManager::Instance()->CreatTempEntityView(data);
    SelectPage(BuildControl, 0);
}

void MainMenu_Panel::AddBuildBubble(int32_t id, const ComponentPtr& obj) {
    // Find gives a pointer to the stored slot, which may itself hold null, so the slot and its
    // content are tested separately.
    if (auto* bubble = BuildBubbles.Find(id)) {
        // The entry stays (with its countdown); it follows the building's newest title, since
        // the title it had went with the view of an earlier visit to the scene.
        if (*bubble && obj) (*bubble)->InitRedPointObj(obj);
        return;
    }
    auto bubble = std::make_shared<BuildBubbleItems>();
    bubble->InitRedPointObj(obj);
    BuildBubbles.Set(id, std::move(bubble));
}

void MainMenu_Panel::ReMoveABuildBubble(int32_t id) { BuildBubbles.Remove(id); }

void MainMenu_Panel::SetRewardRedPoint(const BuildOutputInfo& info) {
    // Output data for a building without a bubble is dropped, so AddBuildBubble has to come first.
    if (auto* bubble = BuildBubbles.Find(info.Id); bubble && *bubble) (*bubble)->RefreshData(info);
}

// One bubble with a reward, or one building that can level up, is enough to light the matching
// marker. Only buildings registered in BuildBubbles are considered.
void MainMenu_Panel::RefreshAllBubbleRedPoint() {
    bool reward = false;
    bool levelUp = false;
    auto* player = PlayerMessageManager::Instance();
    auto* entities = EntityManager::Instance();
    for (const auto& [id, bubble] : BuildBubbles) {
        if (bubble && bubble->GetRedPointState()) reward = true;
        // Declared inside the loop, so a lookup that fills nothing cannot leave the previous
        // building's entity in place.
        std::shared_ptr<Kestrov::Entity::Entity> entity;
        entities->GetEntity(id, entity);
        if (player->BuildEntityCanLevelUp(id, entity.get())) levelUp = true;
    }
    auto* red = RedPointManager::Instance();
    // Sent even when false, since that is what turns a marker off again.
    red->ShowRedPoint(RedPointType::Build_Build_ClaimReward, reward);
    red->ShowRedPoint(RedPointType::Build_JinKuang_CanLevel, levelUp);
}

void MainMenu_Panel::RefreshBuildRedPoint() { UIManager::Instance()->GetUI<TownHall_Panel>()->CanLevelUp(); }

void MainMenu_Panel::SendGetAllBuildRewardData() {
    const int64_t uid = PlayerMessageManager::Instance()->Uid;
    for (const auto& [id, info] : EntityManager::Instance()->BuildInfoList) {
        auto row = DB::BuildingData::Get(info.Id);
        // Sends one request per building of type 2 or 3; a building of another type, or without a
        // table row, is passed over.
        if (!row || (row->BuildingType != 2 && row->BuildingType != 3)) continue;
        CSGetBuildOutputReq request;
        request.UserId = uid;
        request.Id = info.Id;
        NetworkMgr::Instance()->Send(request);
    }
}

}  // namespace UI_Project
