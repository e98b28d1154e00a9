#pragma once
// The client's copy of the player: profile, currencies, hearts, level, talents, the six worn
// slots, the hero's stats as the server computed them, chapter progress and claimed chapter
// boxes. The server is authoritative; the message handlers write it and every screen reads it.
// Never saved on the device.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseMonoManager.h"
#include "player/PlayerEquipmentData.h"
#include "player/records/ChapterBoxReceiveInfo.h"
#include "player/records/RoleInfo.h"
#include "player/records/UserAssets.h"
#include "player/records/UserBrawn.h"
#include "player/records/UserData.h"
#include "player/records/UserHeadData.h"
#include "player/records/UserLevel.h"

namespace Kestrov::Entity {
class Entity;
}

class PlayerMessageManager : public BaseMonoManager<PlayerMessageManager> {
  public:
    using SlotPtr = std::shared_ptr<PlayerEquipmentData>;

    PlayerMessageManager();

    // Written directly by the handlers and the screens.
    std::vector<int32_t> CurGuardGhostList;
    int32_t smallTalentLevel = 0;
    int32_t bigTalentLevel = 0;
    std::string playerName;
    int32_t curCountDownTime = 0;
    int64_t Uid = 0;
    int32_t CurLevelUpBuildEntityID = 0;

    // Read accessors. The slots are the model's own objects, kept for the whole run.
    const SlotPtr& CurWeapon() const { return curWeapon; }
    const SlotPtr& CurHeadwear() const { return curHeadwear; }
    const SlotPtr& CurArmor() const { return curArmor; }
    const SlotPtr& CurRing() const { return curRing; }
    const SlotPtr& CurCuff() const { return curCuff; }
    const SlotPtr& CurShoe() const { return curShoe; }
    RoleInfo BattleInfo() const { return battleInfo; }
    const std::vector<int32_t>& PlayerIcon() const { return playerIcon; }
    const std::vector<int32_t>& PlayerIconBox() const { return playerIconBox; }
    int32_t CurPlayerIcon() const { return curPlayerIcon; }
    int32_t CurPlayerIconBox() const { return curPlayerIconBox; }
    const std::string& PlayerName() const { return playerName; }
    int64_t Gold() const { return gold; }
    int64_t Diamond() const { return diamond; }
    int64_t Wood() const { return wood; }
    int32_t Heart() const { return heart; }
    int32_t CurCountDownTime() const { return curCountDownTime; }
    int32_t SmallTalentLevel() const { return smallTalentLevel; }
    int32_t BigTalentLevel() const { return bigTalentLevel; }
    int32_t LastLevel() const { return lastLevel; }
    int32_t Level() const { return level < 2 ? 1 : level; }
    int32_t LastCurExp() const { return lastcurExp; }
    int32_t CurExp() const { return curExp; }
    int32_t MaxExp() const { return maxExp; }
    const std::vector<ChapterBoxReceiveInfo>& LevelRewardBoxData() const { return levelRewardBoxData; }
    int32_t MaxLevelID() const { return maxLevelID; }
    int32_t MaxLevelNum() const { return maxLevelNum; }
    std::vector<int32_t> PlayerSkillList() const { return GetCurEquipmentSkillList(); }

    // Profile, level and currencies.
    void OnInitData(const UserData& userData);
    void SetPlayerName(const std::string& name) { playerName = name; }
    void SetUserLevel(const UserLevel& userLevel);
    void SetUserLevel(int32_t newLevel, int32_t exp);
    void SetUserBrawn(const UserBrawn& brawn);
    void SetAssetData(const UserAssets& assets);
    void ChangeGold(int32_t num);
    void ChangeDiamond(int32_t num);
    void ReSetHeart(int32_t num);
    void ReSetCountDownTime(int32_t time) { curCountDownTime = time; }
    void ChangeHeart(int32_t num);
    void SetPlayerIconData(const UserHeadData& headData);
    void SetSmallTalentValue(int32_t value) { smallTalentLevel = value; }
    void SetBigTalentValue(int32_t value) { bigTalentLevel = value; }
    void SetRoleInfo(const RoleInfo& info);
    // 1 gold, 2 diamonds, 3 hearts, 4 wood; any other id 0.
    int64_t GetResNumByID(int32_t id) const;

    // Worn equipment and skills.
    void SetPlayerEquipmentData(int32_t part, int32_t ExcelID, int32_t ID, int32_t Level);
    // The slot of a part (1 weapon ... 6 shoe); nullptr for any other part.
    SlotPtr SlotOfPart(int32_t part) const;
    std::vector<int32_t> GetCurEquipmentSkillList() const;
    std::vector<int32_t> GetSkills(const PlayerEquipmentData& slot) const;
    // The occupied slots in part order, the slot objects themselves.
    std::vector<SlotPtr> GetCurPlayerEquipments() const;

    // Chapter progress and boxes.
    void SetLevelRewardBoxData(int32_t id, int32_t boxid);
    bool LevelRewardBoxClaimed(int32_t id, int32_t boxid) const;
    void SetLevelData(int32_t LevelID, int32_t LevelNum);

    // Whether the gold ore of that building id can be raised now (town hall level and wood).
    bool BuildEntityCanLevelUp(int32_t id, const Kestrov::Entity::Entity* entity) const;

    // Where the currency sounds go: the audio manager unless something else listens (tests).
    std::function<void(const std::string&)> SfxPlayer;

  protected:
    void OnInitialize() override;

  private:
    void PlaySfx(const std::string& name) const;

    SlotPtr curWeapon;
    SlotPtr curHeadwear;
    SlotPtr curArmor;
    SlotPtr curRing;
    SlotPtr curCuff;
    SlotPtr curShoe;
    RoleInfo battleInfo;
    std::vector<int32_t> playerIcon;
    std::vector<int32_t> playerIconBox;
    int32_t curPlayerIcon = 0;
    int32_t curPlayerIconBox = 0;
    int64_t gold = 0;
    int64_t diamond = 0;
    int64_t wood = 0;
    int32_t heart = 0;
    int32_t lastLevel = 0;
    int32_t level = 0;
    int32_t lastcurExp = 0;
    int32_t curExp = 0;
    int32_t maxExp = 0;
    std::vector<ChapterBoxReceiveInfo> levelRewardBoxData;
    int32_t maxLevelID = 0;
    int32_t maxLevelNum = 0;
    bool CanPlaySfx = false;
};
