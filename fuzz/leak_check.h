#pragma once
// For targets whose world lives across inputs: nearly every input leaves the heap bigger or
// smaller than it found it, and libFuzzer's leak check after each such input (a full
// LeakSanitizer scan) would take most of the run. The check is turned off unless the command line
// asks for it; the check at exit still finds any memory that nothing can reach any more.
#include <string_view>
#include <vector>

inline int LeakCheckOffUnlessAsked(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char off[] = "-detect_leaks=0";
    bool asked = false;
    for (int i = 0; i < *argc; ++i) {
        asked = asked || std::string_view((*argv)[i]).rfind("-detect_leaks=", 0) == 0;
        args.push_back((*argv)[i]);
    }
    if (asked) return 0;
    args.insert(args.begin() + (*argc > 0 ? 1 : 0), off);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}
