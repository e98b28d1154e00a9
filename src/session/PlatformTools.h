#pragma once
// The device identifier the login presents.
#include <string>

class PlatformTools {
  public:
    // The hardware address of the first network interface that has one ("en0" first), else the
    // device's unique id. Loopback and all-zero addresses never count.
    static std::string GetDeviceUid();
};
