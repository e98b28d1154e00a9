#include "session/PlatformTools.h"

#include <cctype>

#include "engine/net/device.h"

namespace {

// Upper-case hex digits without separators; empty when the address is all zeros, as loopback
// and some virtual interfaces report it.
std::string AddressText(const std::string& mac) {
    std::string out;
    bool nonZero = false;
    for (char c : mac) {
        if (c == ':' || c == '-') continue;
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (c != '0') nonZero = true;
    }
    return nonZero ? out : std::string();
}

}  // namespace

std::string PlatformTools::GetDeviceUid() {
    auto& device = engine::Device::Current();
    std::string taken;
    for (const auto& nic : device.NetworkInterfaces()) {
        if (nic.name == "lo") continue;
        const std::string address = AddressText(nic.macAddress);
        if (nic.description == "en0" || !address.empty()) {
            taken = address;
            break;
        }
    }
    if (taken.empty()) return device.UniqueDeviceId();
    return taken;
}
