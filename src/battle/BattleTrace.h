#pragma once
// What a battle did, as text: the board and the hero at the start of every turn and after every
// volley, and each report, in order. Two runs of one seed and one input make the same trace; its
// hash is what a headless run prints at its end to show it.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/BaseManager.h"
#include "session/messages/Requests.h"

class BattleTrace : public BaseManager<BattleTrace> {
  public:
    // The board, the hero and its balls now, under a label.
    void RecordBoard(const std::string& label);
    // The report as sent, but for the battle's id, which is the server's count of battles.
    void RecordReport(const CSBattleOverReq& report);

    const std::vector<std::string>& Lines() const { return lines_; }
    int Reports() const { return reports_; }
    int BoardStates() const { return boards_; }
    // FNV-1a over every line, each ended by a newline.
    uint64_t Hash() const { return hash_; }
    std::string HashText() const;
    // "battle trace: 1 report(s), 24 board state(s), hash 0123456789abcdef"
    std::string Summary() const;

  private:
    void Add(std::string line);

    std::vector<std::string> lines_;
    int reports_ = 0;
    int boards_ = 0;
    uint64_t hash_ = 14695981039346656037ull;
};
