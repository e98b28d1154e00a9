#pragma once

#include <string>

namespace engine {

// Hands an error text to a caller that asked for one; error may be null.
inline void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace engine
