#pragma once
// Behaviours the battle's templates name before they are built (the balls', the aim's, the aim
// line's): their fields are kept as data, so the templates build whole and quietly.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/record.h"

class TemplateData : public engine::Component {
public:
    std::string type;
    engine::json::Json fields;
};

// Registers TemplateData under each of these type names that is not registered yet.
void RegisterTemplateStandIns(const std::vector<std::string>& typeNames);
