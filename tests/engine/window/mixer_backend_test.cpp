// The SDL2_mixer backend on SDL's disk audio driver (it writes what it would play into a file):
// clips decode and sound, loops keep going, stopping a source silences its channels, and silent
// stand-ins play nothing.
#include "engine/window/mixer_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/assets/asset_types.h"
#include "support/engine_fixture.h"

namespace {

std::string SineWav(double seconds, double freq) {
    const uint32_t rate = 22050, n = static_cast<uint32_t>(seconds * rate);
    std::string s = "RIFF";
    auto put32 = [&s](uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&s](uint16_t v) {
        s.push_back(char(v & 0xff));
        s.push_back(char(v >> 8));
    };
    put32(36 + n * 2);
    s += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    s += "data";
    put32(n * 2);
    for (uint32_t i = 0; i < n; ++i)
        put16(static_cast<uint16_t>(static_cast<int16_t>(12000 * std::sin(6.2831853 * freq * i / rate))));
    return s;
}

// Waits (a few seconds at most) for the audio thread to get somewhere.
bool Eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 300; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

class MixerBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        out = dir.path() / "heard.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        std::string error;
        backend = engine::window::MixerBackend::Open(&error);
        if (!backend) GTEST_SKIP() << "no SDL disk audio here: " << error;
    }
    void TearDown() override {
        backend.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    static engine::AudioPlay Play(uint64_t source, std::shared_ptr<const engine::AudioData> data,
                                  bool oneShot, bool loop) {
        engine::AudioPlay p;
        p.source = source;
        p.clip = data ? data->name() : "silent";
        p.data = std::move(data);
        p.oneShot = oneShot;
        p.loop = loop;
        return p;
    }
    // Whether the file the driver writes holds anything but silence.
    bool HeardSomething() const {
        std::ifstream in(out, std::ios::binary);
        char buf[4096];
        while (in.read(buf, sizeof buf) || in.gcount() > 0) {
            for (std::streamsize i = 0; i < in.gcount(); ++i)
                if (buf[i] != 0) return true;
        }
        return false;
    }

    testing_support::TempDir dir;
    std::filesystem::path out;
    std::unique_ptr<engine::window::MixerBackend> backend;
};

TEST_F(MixerBackendTest, ClipsSoundLoopsLastAndStopSilences) {
    auto blip = engine::AudioData::FromBytes("blip", SineWav(0.05, 880), nullptr);
    auto tone = engine::AudioData::FromBytes("tone", SineWav(0.05, 440), nullptr);
    ASSERT_TRUE(blip && tone);

    backend->Play(Play(1, blip, true, false));
    backend->Play(Play(1, blip, true, false));
    EXPECT_EQ(backend->PlayingChannels(), 2) << "one-shots overlap";
    EXPECT_TRUE(Eventually([&] { return backend->PlayingChannels() == 0; })) << "one-shots end";
    EXPECT_TRUE(Eventually([&] { return HeardSomething(); }));

    backend->Play(Play(2, tone, false, true));
    backend->Play(Play(2, tone, false, true));
    EXPECT_EQ(backend->PlayingChannels(), 1) << "a source's own clip replaces the one it played";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(backend->PlayingChannels(), 1) << "a looping clip outlasts its length";
    backend->SetVolume(2, 0.2f, true);  // muted music keeps its place
    EXPECT_EQ(backend->PlayingChannels(), 1);
    backend->Stop(2);
    EXPECT_EQ(backend->PlayingChannels(), 0);
    backend->Stop(99);  // a source that never played
}

TEST_F(MixerBackendTest, SilentStandInsAndUndecodableBytesPlayNothing) {
    backend->Play(Play(1, nullptr, true, false));
    EXPECT_EQ(backend->PlayingChannels(), 0);
    // Bytes that pass the header check but hold no decodable sound.
    std::string broken = SineWav(0.01, 440);
    broken.replace(20, 2, std::string("\x55\x00", 2));  // format 0x55: not PCM
    if (auto data = engine::AudioData::FromBytes("broken", broken, nullptr)) {
        backend->Play(Play(1, data, true, false));
        backend->Play(Play(1, data, true, false));
    }
    EXPECT_EQ(backend->PlayingChannels(), 0);
}

}  // namespace
