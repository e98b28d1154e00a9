/*
 * Writes the state of the battle as lines of text and folds each line into a running hash as it is
 * added. RecordBoard and RecordReport build their line from the managers or the report and hand it
 * to Add, the one place where lines and hash change, so the two stay in step.
 */
#include "battle/BattleTrace.h"

#include <cstdio>

#include "battle/BlockManager.h"
#include "battle/EnemyBase.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"

namespace {
// Three decimals in a fixed form, so 1.5 reads "1.500"; text too long for the buffer is cut, not
// overrun.
std::string Fixed(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}
}  // namespace

void BattleTrace::Add(std::string line) {
    // The bytes are taken as unsigned, since a negative char would be sign-extended and flip the
    // upper bits of the hash. The multiplication is meant to wrap at 64 bits.
    for (unsigned char c : line) {
        hash_ ^= c;
        hash_ *= 1099511628211ull;
    }
    // The line end is hashed as well, so "ab" then "c" differs from "a" then "bc".
    hash_ ^= static_cast<unsigned char>('\n');
    hash_ *= 1099511628211ull;
    lines_.push_back(std::move(line));
}

void BattleTrace::RecordBoard(const std::string& label) {
    auto* level = LevelManager::Instance();
    auto* hero = PlayerBattleManager::Instance();
    const auto& attr = hero->curPlayerAttr;
    std::string line = label + " chapter " + std::to_string(level->CurSectionId) + " wave " +
                       std::to_string(level->CurLevelIdx) + " hero " + std::to_string(attr.CurInfo.Hp) + "/" +
                       std::to_string(attr.CurInfo.Mhp) + " at " + Fixed(hero->GetPlayerCurPos().x) +
                       " balls " + std::to_string(attr.Bullets.size()) + " combo " +
                       std::to_string(attr.CurLastHitNum) + " |";
    // Blocks are written in list order, so the same board listed in another order gives another
    // hash. An enemy 12 at column 2, row 3 with 40 health reads " 12@2,3:40"; a block that is no
    // enemy ends after its cell.
    for (const auto& b : BlockManager::Instance()->AllBlocks) {
        line += " " + std::to_string(b->BlockId()) + "@" + std::to_string(b->GridPos().x) + "," +
                std::to_string(b->GridPos().y);
        if (auto* e = dynamic_cast<EnemyBase*>(b.get())) line += ":" + std::to_string(e->EnemyAttr.HpCur);
    }
    ++boards_;
    Add(std::move(line));
}

void BattleTrace::RecordReport(const CSBattleOverReq& report) {
    ++reports_;
    std::string line = "report user " + std::to_string(report.UserId) + " tier " +
                       std::to_string(report.Tier) + " maxatk " + std::to_string(report.MaxAtk) + " win " +
                       std::to_string(report.IsWin) + " items";
    for (const auto& item : report.ItemInfoList)
        line += " " + std::to_string(item.Id) + "x" + std::to_string(item.Num);
    Add(std::move(line));
}

std::string BattleTrace::HashText() const {
    // Sixteen hex digits, padded with zeros, and the terminator.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash_));
    return buf;
}

std::string BattleTrace::Summary() const {
    return "battle trace: " + std::to_string(reports_) + " report(s), " + std::to_string(boards_) +
           " board state(s), hash " + HashText();
}
