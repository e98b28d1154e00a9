#pragma once
// From a message name to the handler of that name. Only the messages the game handles are
// routed; every other name is dropped by the caller.
#include <string>
#include <vector>

#include "session/JsonData.h"

class MessageRouter {
  public:
    // Hands the envelope to the handler named `name`; false when no handler is routed for it.
    // Exceptions of the handler reach the caller.
    static bool Route(const std::string& name, const JsonData& envelope);
    static bool IsRouted(const std::string& name);
    // The routed names, in the order of the catalogue.
    static const std::vector<std::string>& RoutedNames();
};
