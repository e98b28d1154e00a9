#pragma once
// What the game may ask of the device: its network interfaces, a unique id and whether the
// network is reachable. Behind an interface so tests can stand in a device of their own.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct NetworkInterface {
    std::string name;         // "eth0"
    std::string description;  // what the platform calls it; the name on Linux
    std::string macAddress;   // upper-case hex digits without separators: "0A1B2C3D4E5F"
};

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class IDevice {
  public:
    virtual ~IDevice() = default;
    // In the platform's order; loopback interfaces and all-zero addresses are left out.
    virtual std::vector<NetworkInterface> NetworkInterfaces() const = 0;
    // Stable for this installation.
    virtual std::string UniqueDeviceId() = 0;
    virtual Reachability reachability() const = 0;
};

// A Linux desktop: interfaces from sysfs, ordered by interface index; the unique id is made once
// and kept in the engine's preferences; the network counts as reachable.
class DesktopDevice : public IDevice {
  public:
    explicit DesktopDevice(std::filesystem::path sysClassNet = "/sys/class/net");
    std::vector<NetworkInterface> NetworkInterfaces() const override;
    std::string UniqueDeviceId() override;
    Reachability reachability() const override { return Reachability::ViaLocalAreaNetwork; }

    static constexpr const char* kUniqueIdKey = "engine.device.uniqueId";

  private:
    std::filesystem::path root_;
};

// The device of the current engine: a DesktopDevice unless a test set another. Reset with the engine.
class Device {
  public:
    static IDevice& Current();
    static void Set(std::shared_ptr<IDevice> device);
};

// "aa:bb:cc:00:11:22" → "AABBCC001122"; empty for malformed or all-zero addresses.
std::string NormalizeMacAddress(const std::string& text);

}  // namespace engine
