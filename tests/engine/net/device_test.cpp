#include "engine/net/device.h"

#include "engine/core/files.h"
#include "support/engine_fixture.h"

using engine::DesktopDevice;
using engine::NetworkInterface;

namespace {

class DeviceTest : public testing_support::EngineTest {
  protected:
    void AddInterface(const std::string& name, const std::string& address, int index, int type = 1,
                      int flags = 0x1003) {
        auto dir = sys.path() / name;
        std::filesystem::create_directories(dir);
        engine::WriteFileAtomic(dir / "address", address + "\n");
        engine::WriteFileAtomic(dir / "ifindex", std::to_string(index) + "\n");
        engine::WriteFileAtomic(dir / "type", std::to_string(type) + "\n");
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%x\n", flags);
        engine::WriteFileAtomic(dir / "flags", hex);
    }
    testing_support::TempDir sys;
};

TEST_F(DeviceTest, ListsRealInterfacesInIndexOrder) {
    AddInterface("lo", "00:00:00:00:00:00", 1, 772, 0x9);
    AddInterface("wlan0", "a4:5e:60:0b:cd:ef", 3);
    AddInterface("eth0", "0a:1b:2c:3d:4e:5f", 2);
    AddInterface("tun0", "", 4);                     // no hardware address
    AddInterface("dummy0", "00:00:00:00:00:00", 5);  // all zero
    AddInterface("weird", "zz:1b:2c:3d:4e:5f", 6);
    AddInterface("lo2", "02:00:00:00:00:01", 7, 1, 0x9);  // loopback by its flags

    DesktopDevice device(sys.path());
    auto list = device.NetworkInterfaces();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "eth0");
    EXPECT_EQ(list[0].description, "eth0");
    EXPECT_EQ(list[0].macAddress, "0A1B2C3D4E5F");
    EXPECT_EQ(list[1].name, "wlan0");
    EXPECT_EQ(list[1].macAddress, "A45E600BCDEF");
    EXPECT_TRUE(DesktopDevice(sys.path() / "missing").NetworkInterfaces().empty());
}

TEST_F(DeviceTest, MacAddressNormalisation) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"aa:bb:cc:00:11:22", "AABBCC001122"}, Case{"AA-BB-CC-00-11-22", "AABBCC001122"},
          Case{"00:00:00:00:00:00", ""}, Case{"", ""}, Case{"aa::bb", ""}, Case{"aaa:bb", ""},
          Case{"a:bb", ""}, Case{"gg:00", ""}}) {
        EXPECT_EQ(engine::NormalizeMacAddress(c.in), c.out) << c.in;
    }
}

TEST_F(DeviceTest, UniqueIdIsMadeOnceAndKept) {
    DesktopDevice device(sys.path());
    const std::string id = device.UniqueDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(device.UniqueDeviceId(), id);
    RestartEngine();  // a new run on the same folders
    EXPECT_EQ(DesktopDevice(sys.path()).UniqueDeviceId(), id);
    eng().prefs().DeleteAll();
    EXPECT_NE(DesktopDevice(sys.path()).UniqueDeviceId(), id);
}

struct FakeDevice : engine::IDevice {
    std::vector<NetworkInterface> NetworkInterfaces() const override { return {{"en0", "en0", ""}}; }
    std::string UniqueDeviceId() override { return "fake-id"; }
    engine::Reachability reachability() const override { return engine::Reachability::NotReachable; }
};

TEST_F(DeviceTest, ATestDeviceStandsInUntilTheEngineGoes) {
    EXPECT_EQ(engine::Device::Current().reachability(), engine::Reachability::ViaLocalAreaNetwork);
    engine::Device::Set(std::make_shared<FakeDevice>());
    EXPECT_EQ(engine::Device::Current().UniqueDeviceId(), "fake-id");
    EXPECT_EQ(engine::Device::Current().NetworkInterfaces()[0].description, "en0");
    RestartEngine();
    EXPECT_NE(dynamic_cast<DesktopDevice*>(&engine::Device::Current()), nullptr);
}

}  // namespace
