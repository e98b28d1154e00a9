#pragma once
// Window settings that nothing reads.
#include <string>

class UIConfigs {
  public:
    static inline const std::string DefaultPanel = "LoadingPanel";
    static constexpr int DefaultResolutionX = 1920;
    static constexpr int DefaultResolutionY = 1080;
};
