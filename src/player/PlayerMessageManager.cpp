#include "player/PlayerMessageManager.h"

#include <algorithm>
#include <limits>

#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/audio/AudioManager.h"
#include "player/HomeBaseQueries.h"
#include "tables/BuildingData.h"
#include "tables/EquipmentData.h"
#include "tables/GoldOreData.h"
#include "tables/TalentsBigData.h"

namespace {

using TalentRowPtr = DB::TalentsBigData::RowPtr;
constexpr int32_t kTownHallId = 1;
constexpr int32_t kGoldOreType = 3;

int64_t AddNotBelowZero(int64_t value, int64_t delta) {
    int64_t sum = 0;
    if (__builtin_add_overflow(value, delta, &sum)) sum = delta > 0 ? std::numeric_limits<int64_t>::max() : 0;
    return std::max<int64_t>(0, sum);
}

void RaisePlayerMessageChange() { EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange); }

}  // namespace

PlayerMessageManager::PlayerMessageManager()
    : curWeapon(std::make_shared<PlayerEquipmentData>()),
      curHeadwear(std::make_shared<PlayerEquipmentData>()),
      curArmor(std::make_shared<PlayerEquipmentData>()),
      curRing(std::make_shared<PlayerEquipmentData>()),
      curCuff(std::make_shared<PlayerEquipmentData>()),
      curShoe(std::make_shared<PlayerEquipmentData>()) {}

void PlayerMessageManager::OnInitialize() {
    // Runs at every start-up, re-logins included. The slots are emptied in place so that a
    // screen still holding one never reads a piece of the previous session.
    for (const auto* slot : {&curWeapon, &curHeadwear, &curArmor, &curRing, &curCuff, &curShoe})
        (*slot)->Reset();
    CurGuardGhostList.clear();
    playerIcon.clear();
    playerIconBox.clear();
    levelRewardBoxData.clear();
    battleInfo = RoleInfo{};
    // Everything else keeps its value until the next login's pushes replace it.
}

void PlayerMessageManager::OnInitData(const UserData& userData) {
    playerName = userData.Nickname;
    Uid = userData.UserId;
    curPlayerIcon = userData.HeadImage;
    curPlayerIconBox = userData.HeadImageBox;
}

void PlayerMessageManager::SetUserLevel(const UserLevel& userLevel) {
    lastLevel = Level();
    level = userLevel.Level;
    lastcurExp = curExp;
    curExp = userLevel.Exp;
    EventDispatcher::Dispatch(EventDefine::Eve_LevelDataChange);
}

void PlayerMessageManager::SetUserLevel(int32_t newLevel, int32_t exp) {
    curExp = exp;
    level = newLevel;
    EventDispatcher::Dispatch(EventDefine::Eve_LevelDataChange);
}

void PlayerMessageManager::SetUserBrawn(const UserBrawn& brawn) {
    heart = brawn.Brawn;
    curCountDownTime = brawn.BrawnCountDown;
    RaisePlayerMessageChange();
}

void PlayerMessageManager::SetAssetData(const UserAssets& assets) {
    // No sound for the first push after start: that is the stock, not a gain.
    if (CanPlaySfx) {
        if (assets.Coin > gold) PlaySfx("Currency_Gold");
        if (assets.Diamonds > diamond) PlaySfx("Currency_Diamond");
    }
    gold = assets.Coin;
    diamond = assets.Diamonds;
    wood = assets.Wood;
    CanPlaySfx = true;
    RaisePlayerMessageChange();
}

void PlayerMessageManager::PlaySfx(const std::string& name) const {
    if (SfxPlayer) {
        SfxPlayer(name);
        return;
    }
    AudioManager::Instance()->PlaySfx(name);
}

void PlayerMessageManager::ChangeGold(int32_t num) {
    gold = AddNotBelowZero(gold, num);
    RaisePlayerMessageChange();
}

void PlayerMessageManager::ChangeDiamond(int32_t num) {
    diamond = AddNotBelowZero(diamond, num);
    RaisePlayerMessageChange();
}

void PlayerMessageManager::ReSetHeart(int32_t num) {
    heart = num;
    RaisePlayerMessageChange();
}

void PlayerMessageManager::ChangeHeart(int32_t num) {
    const int64_t sum = AddNotBelowZero(heart, num);
    heart = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    RaisePlayerMessageChange();
}

void PlayerMessageManager::SetPlayerIconData(const UserHeadData& headData) {
    // The profile screen lists these; keep what the server says the player owns.
    playerIcon = headData.HeadImageList;
    playerIconBox = headData.HeadImageBoxList;
}

void PlayerMessageManager::SetRoleInfo(const RoleInfo& info) {
    battleInfo = info;
    RaisePlayerMessageChange();
}

int64_t PlayerMessageManager::GetResNumByID(int32_t id) const {
    switch (id) {
        case 1:
            return gold;
        case 2:
            return diamond;
        case 3:
            return heart;
        case 4:
            return wood;
        default:
            return 0;
    }
}

PlayerMessageManager::SlotPtr PlayerMessageManager::SlotOfPart(int32_t part) const {
    switch (part) {
        case 1:
            return curWeapon;
        case 2:
            return curHeadwear;
        case 3:
            return curArmor;
        case 4:
            return curRing;
        case 5:
            return curCuff;
        case 6:
            return curShoe;
        default:
            return nullptr;
    }
}

void PlayerMessageManager::SetPlayerEquipmentData(int32_t part, int32_t ExcelID, int32_t ID, int32_t Level) {
    SlotPtr slot = SlotOfPart(part);
    if (!slot) return;
    slot->ExcelID = ExcelID;
    slot->ID = ID;
    slot->Level = Level;
}

std::vector<int32_t> PlayerMessageManager::GetSkills(const PlayerEquipmentData& slot) const {
    if (slot.ExcelID == -1) return {};
    auto row = DB::EquipmentData::Get(slot.ExcelID);
    if (!row || !row->EquipmentSkill) return {};
    return *row->EquipmentSkill;
}

std::vector<int32_t> PlayerMessageManager::GetCurEquipmentSkillList() const {
    std::vector<int32_t> skills;
    for (const auto* slot : {&curWeapon, &curHeadwear, &curArmor, &curRing, &curCuff, &curShoe}) {
        auto more = GetSkills(**slot);
        skills.insert(skills.end(), more.begin(), more.end());
    }
    if (bigTalentLevel <= 0) return skills;
    // Talent ids run from 1 up to the level. The level comes from the server, so walk the rows
    // there are in id order rather than every id: a huge level (or a row at the top of the int
    // range) costs one step per row and one missing-row line per gap, never billions of steps.
    using Row = TalentRowPtr;
    std::vector<Row> rows;
    for (const auto& row : DB::TalentsBigData::GetAll())
        if (row->id >= 1 && row->id <= bigTalentLevel) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->id < b->id; });
    int64_t next = 1;  // the lowest id not seen yet, in 64 bits: one past the top must not wrap
    for (const auto& row : rows) {
        if (row->id > next) DB::TalentsBigData::Get(static_cast<int32_t>(next));  // logs the gap
        skills.push_back(row->TalentsSkill);
        next = int64_t{row->id} + 1;
    }
    if (next <= bigTalentLevel) DB::TalentsBigData::Get(static_cast<int32_t>(next));
    return skills;
}

std::vector<PlayerMessageManager::SlotPtr> PlayerMessageManager::GetCurPlayerEquipments() const {
    std::vector<SlotPtr> worn;
    for (const auto* slot : {&curWeapon, &curHeadwear, &curArmor, &curRing, &curCuff, &curShoe})
        if ((*slot)->IsWorn()) worn.push_back(*slot);
    return worn;
}

void PlayerMessageManager::SetLevelRewardBoxData(int32_t id, int32_t boxid) {
    if (boxid == 0) return;  // 0 marks a free place in a box list, never a box
    for (auto& entry : levelRewardBoxData) {
        if (entry.Id != id) continue;
        auto& boxes = entry.ReceiveBoxList;
        if (boxes.empty()) {
            boxes = {boxid, 0, 0};
            return;
        }
        // The screen marks a claim at once and the server's chapter push repeats it: once only.
        if (std::find(boxes.begin(), boxes.end(), boxid) != boxes.end()) return;
        auto free = std::find(boxes.begin(), boxes.end(), 0);
        if (free != boxes.end()) *free = boxid;
        return;
    }
    ChapterBoxReceiveInfo entry;
    entry.Id = id;
    entry.ReceiveBoxList = {boxid, 0, 0};
    levelRewardBoxData.push_back(std::move(entry));
}

bool PlayerMessageManager::LevelRewardBoxClaimed(int32_t id, int32_t boxid) const {
    if (boxid == 0) return false;
    for (const auto& entry : levelRewardBoxData) {
        if (entry.Id != id) continue;
        const auto& boxes = entry.ReceiveBoxList;
        if (std::find(boxes.begin(), boxes.end(), boxid) != boxes.end()) return true;
    }
    return false;
}

void PlayerMessageManager::SetLevelData(int32_t LevelID, int32_t LevelNum) {
    // Progress only moves forward: a replayed earlier chapter or a worse run changes nothing.
    if (LevelID > maxLevelID) {
        maxLevelID = LevelID;
        maxLevelNum = LevelNum;
    } else if (LevelID == maxLevelID) {
        maxLevelNum = std::max(maxLevelNum, LevelNum);
    }
}

bool PlayerMessageManager::BuildEntityCanLevelUp(int32_t id, const Kestrov::Entity::Entity* entity) const {
    auto building = DB::BuildingData::Get(id);
    if (!building || building->BuildingType != kGoldOreType) return false;
    const HomeBaseQueries* home = HomeBaseQueries::Current();
    if (!entity || !home) return false;
    auto ore = DB::GoldOreData::Get(home->LevelOf(*entity));
    if (!ore) return false;
    const std::optional<int32_t> townHall = home->BuildingLevel(kTownHallId);
    if (!townHall) return false;
    return *townHall >= ore->NeedMainBuildingLevel && wood >= static_cast<int64_t>(ore->NeedWood);
}
