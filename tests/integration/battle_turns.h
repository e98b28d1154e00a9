#pragma once
// What a played battle checks and gathers every turn.
#include <memory>
#include <vector>

#include "battle/BlockManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "foundation/ui/UIManager.h"

namespace integration {

// True once the hero may fire, or the battle is over. A level box's bonus choice on the way takes
// the first column, once the columns have stopped.
inline bool ReadyToFireOrOver() {
    auto* level = LevelManager::Instance();
    auto* hud = UIManager::Instance()->GetUI<FightUI_Panel>();
    if (hud->CanChoiseSkill && hud->BuffSelectColtrol->selectedIndex() == 1) hud->SkillListItemClick(0);
    return level->IsGameOver || (level->CurState() == LevelState::PlayerAtk && !level->IsAttackFinish() &&
                                 PlayerBattleManager::Instance()->IsCanFire);
}

// The enemies on the board, in the board's order.
inline std::vector<std::shared_ptr<EnemyBase>> EnemiesOnBoard() {
    std::vector<std::shared_ptr<EnemyBase>> enemies;
    for (const auto& b : BlockManager::Instance()->AllBlocks)
        if (auto e = std::dynamic_pointer_cast<EnemyBase>(b)) enemies.push_back(e);
    return enemies;
}

}  // namespace integration
