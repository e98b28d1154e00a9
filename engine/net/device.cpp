#include "engine/net/device.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kArpLoopback = 772;  // the interface type of loopback devices
constexpr long kFlagLoopback = 0x8;

std::string ReadTrimmed(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text) return {};
    std::string s = *text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

long ReadNumber(const std::filesystem::path& file, long fallback) {
    std::string s = ReadTrimmed(file);
    if (s.empty()) return fallback;
    try {
        size_t used = 0;
        long v = std::stol(s, &used, 0);
        return used == s.size() ? v : fallback;
    } catch (...) {
        return fallback;
    }
}

std::shared_ptr<IDevice>& Slot() {
    static std::shared_ptr<IDevice> device;
    return device;
}

}  // namespace

std::string NormalizeMacAddress(const std::string& text) {
    std::string out;
    bool nonZero = false;
    size_t digitsInGroup = 0;
    for (char c : text) {
        if (c == ':' || c == '-') {
            if (digitsInGroup == 0) return {};
            digitsInGroup = 0;
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c)) || ++digitsInGroup > 2) return {};
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (c != '0') nonZero = true;
    }
    if (out.empty() || out.size() % 2 != 0 || !nonZero) return {};
    return out;
}

DesktopDevice::DesktopDevice(std::filesystem::path sysClassNet) : root_(std::move(sysClassNet)) {}

std::vector<NetworkInterface> DesktopDevice::NetworkInterfaces() const {
    struct Entry {
        long index;
        NetworkInterface info;
    };
    std::vector<Entry> found;
    std::error_code ec;
    for (const auto& dir : std::filesystem::directory_iterator(root_, ec)) {
        const auto path = dir.path();
        if (ReadNumber(path / "type", 0) == kArpLoopback || (ReadNumber(path / "flags", 0) & kFlagLoopback))
            continue;
        std::string mac = NormalizeMacAddress(ReadTrimmed(path / "address"));
        if (mac.empty()) continue;
        NetworkInterface info;
        info.name = path.filename().string();
        info.description = info.name;
        info.macAddress = std::move(mac);
        found.push_back({ReadNumber(path / "ifindex", 1L << 30), std::move(info)});
    }
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        return a.index != b.index ? a.index < b.index : a.info.name < b.info.name;
    });
    std::vector<NetworkInterface> out;
    for (auto& e : found) out.push_back(std::move(e.info));
    return out;
}

std::string DesktopDevice::UniqueDeviceId() {
    Prefs& prefs = Engine::Current().prefs();
    std::string id = prefs.GetString(kUniqueIdKey);
    if (!id.empty()) return id;
    // From the system's entropy, not the engine's seeded random: two machines must differ.
    std::random_device rd;
    static const char* kHex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id.push_back(kHex[rd() & 15]);
    prefs.SetString(kUniqueIdKey, id);
    if (!prefs.Save()) Log::Warning("device id: the preferences could not be saved");
    return id;
}

IDevice& Device::Current() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_shared<DesktopDevice>();
        Engine::AtReset([] { Slot().reset(); });
    }
    return *slot;
}

void Device::Set(std::shared_ptr<IDevice> device) {
    const bool hadOne = Slot() != nullptr;
    Slot() = std::move(device);
    if (!hadOne && Engine::Exists()) Engine::AtReset([] { Slot().reset(); });
}

}  // namespace engine
