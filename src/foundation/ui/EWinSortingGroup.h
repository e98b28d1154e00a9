#pragma once
// The window layers, drawn one above the other; UIManager names it UIManager::EWinSortingGroup.
#include <cstdint>

enum class EWinSortingGroup : int32_t {
    Scene = 0,
    MainMenu_1 = 1,
    Normal_2 = 2,
    PopUp_3 = 3,
    Tutorial_4 = 4,
    Top_5 = 5,
    NoClick_6 = 6,
    Count = 7,  // the number of layers; no layer
};

// The enumerator's name ("Scene", "MainMenu_1", ...); "Count" for anything else.
const char* ToString(EWinSortingGroup group);
