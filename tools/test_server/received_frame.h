#pragma once
// One frame the test server received, with its body as a JSON tree.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/test_server/test_server.h"

namespace test_server {

struct ReceivedFrame {
    int connection = 0;
    bool binary = true;
    std::string bytes;
    // One JSON object with exactly one member, whose value is an object.
    bool parsed = false;
    std::string name;  // the first member's name, when the text was a JSON object
    Json body;
};

}  // namespace test_server
