#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/audio/AudioManager.h"
#include "support/audio_clips.h"
#include "support/engine_fixture.h"

using testing_support::EngineTest;

namespace {

class AudioManagerTest : public EngineTest {
  protected:
    // Clips of one second of these names, in a bundle the asset manager already holds.
    void ProvideClips(const std::vector<std::string>& names) {
        testing_support::ProvideAudioClips(names, 8000);
    }
    AudioManager* Start() {
        auto* m = AudioManager::Instance();
        m->Initialize();
        return m;
    }
    engine::NullAudioBackend& rec() { return *engine::Audio::Recorder(); }
    // Frames of 1/60 s until the music changes state; the number of frames it took.
    int FramesUntil(const std::function<bool()>& done) {
        for (int n = 1; n <= 1000; ++n) {
            eng().StepFrame();
            if (done()) return n;
        }
        return -1;
    }
};

TEST_F(AudioManagerTest, TheFirstMusicFadesTheSilentSourceOutThenIn) {
    ProvideClips({"Unbattle", "Battle", "Home"});
    auto* m = Start();
    auto* bgm = m->BgmSource();
    ASSERT_NE(bgm, nullptr);
    EXPECT_TRUE(bgm->loop);
    EXPECT_FLOAT_EQ(bgm->volume(), 1.0f);

    m->PlayMusic("Unbattle");
    int out = FramesUntil([&] { return m->BgmName() == "Unbattle"; });
    EXPECT_EQ(out, 109);  // 1 - 109/120 is the first volume below 0.1: about 1.8 s
    EXPECT_LT(bgm->volume(), 0.1f);
    EXPECT_FALSE(m->IsFadeOut());
    ASSERT_EQ(rec().Count("Unbattle"), 1u);
    EXPECT_TRUE(rec().plays().back().loop);
    EXPECT_TRUE(bgm->isPlaying());

    int in = FramesUntil([&] { return m->TargetBgmName().empty(); });
    EXPECT_EQ(in, 37);  // about 0.6 s
    const float settled = bgm->volume();
    EXPECT_GT(settled, 0.4f);
    EXPECT_LE(settled, 0.4f + 1.0f / 120);
    eng().StepFrames(60);
    EXPECT_FLOAT_EQ(bgm->volume(), settled) << "stays just above 0.4, not 1";

    // The music that plays, or the one faded to, is not asked for again.
    m->PlayMusic("Unbattle");
    EXPECT_TRUE(m->TargetBgmName().empty());
    m->PlayMusic("Battle");
    eng().StepFrame();
    m->PlayMusic("Battle");
    m->PlayMusic("Unbattle");  // still playing while the fade to Battle runs
    EXPECT_EQ(m->TargetBgmName(), "Battle");
    FramesUntil([&] { return m->BgmName() == "Battle"; });
    eng().StepFrames(5);
    ASSERT_FALSE(m->IsFadeOut());
    const float during = bgm->volume();

    // A new request during the fade-in fades out from where the volume is.
    m->PlayMusic("Home");
    eng().StepFrame();
    EXPECT_TRUE(m->IsFadeOut());
    EXPECT_FLOAT_EQ(bgm->volume(), during - 1.0f / 120);
    FramesUntil([&] { return m->BgmName() == "Home"; });
    EXPECT_EQ(rec().Count("Battle"), 1u);
    EXPECT_EQ(rec().Count("Home"), 1u);
}

TEST_F(AudioManagerTest, AnEffectNameSoundsAtMostOncePerFiftyMilliseconds) {
    ProvideClips({"Button_Click_Small", "Cancel"});
    auto* m = Start();
    m->PlaySfx("Button_Click_Small");
    m->PlaySfx("Button_Click_Small");
    m->PlaySfx("Cancel");  // other names are not held back
    m->PlaySfx("");
    EXPECT_EQ(rec().Count("Button_Click_Small"), 1u);
    EXPECT_EQ(rec().Count("Cancel"), 1u);
    EXPECT_TRUE(rec().plays().front().oneShot);
    EXPECT_EQ(rec().plays().front().source, m->SfxSource()->sourceId());

    eng().StepFrames(2);
    m->PlaySfx("Button_Click_Small");
    EXPECT_EQ(rec().Count("Button_Click_Small"), 1u) << "still within 0.05 s";
    eng().StepFrame();  // 0.05 s of real time
    m->PlaySfx("Button_Click_Small");
    EXPECT_EQ(rec().Count("Button_Click_Small"), 2u);
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothingAndIsLookedForOnce) {
    ProvideClips({"Cancel"});
    auto* m = Start();
    m->PlaySfx("NoSuchSound");
    eng().StepFrames(4);
    m->PlaySfx("NoSuchSound");
    EXPECT_TRUE(rec().plays().empty());
    EXPECT_EQ(m->CachedClipCount(), 1u);

    m->PlayMusic("NoSuchMusic");  // swaps to nothing, silently
    FramesUntil([&] { return m->TargetBgmName().empty(); });
    EXPECT_EQ(m->BgmName(), "NoSuchMusic");
    EXPECT_FALSE(m->BgmSource()->isPlaying());
}

TEST_F(AudioManagerTest, MusicWithoutAClipStopsTheTrackBeforeIt) {
    ProvideClips({"Battle"});
    auto* m = Start();
    m->PlayMusic("Battle");
    ASSERT_GT(FramesUntil([&] { return m->BgmName() == "Battle"; }), 0);
    ASSERT_TRUE(m->BgmSource()->isPlaying());
    const size_t stopsBefore = rec().stops();

    m->PlayMusic("NoSuchMusic");
    ASSERT_GT(FramesUntil([&] { return m->BgmName() == "NoSuchMusic"; }), 0);
    EXPECT_FALSE(m->BgmSource()->isPlaying());
    EXPECT_EQ(m->BgmSource()->clip, nullptr);
    EXPECT_GT(rec().stops(), stopsBefore) << "Battle still sounds";
    EXPECT_EQ(rec().Count("Battle"), 1u);

    // A real clip after the silence starts as usual.
    m->PlayMusic("Battle");
    ASSERT_GT(FramesUntil([&] { return m->BgmName() == "Battle"; }), 0);
    EXPECT_TRUE(m->BgmSource()->isPlaying());
    EXPECT_EQ(rec().Count("Battle"), 2u);
}

TEST_F(AudioManagerTest, SwitchesComeFromThePreferences) {
    ProvideClips({"Cancel", "Battle", "Alarm"});
    eng().prefs().SetInt(AudioManager::SFX_SWITCH, 0);
    eng().prefs().SetInt(AudioManager::MUSIC_SWITCH, 2);  // anything but 1 is off
    auto* m = Start();
    EXPECT_FALSE(m->IsSfxEnable());
    EXPECT_FALSE(m->IsMusicEnable());
    EXPECT_EQ(eng().prefs().GetInt(AudioManager::MUSIC_SWITCH, 1), 0);

    m->PlaySfx("Cancel");
    EXPECT_TRUE(rec().plays().empty());
    EXPECT_EQ(m->CachedClipCount(), 0u) << "switched-off effects load nothing";

    // Music still changes, silently.
    m->PlayMusic("Battle");
    FramesUntil([&] { return m->BgmName() == "Battle"; });
    ASSERT_EQ(rec().Count("Battle"), 1u);
    EXPECT_TRUE(rec().plays().back().mute);

    // A looping effect made while effects are off is silent too.
    auto* alarm = m->PlayLoopSfx("Alarm", 0.3f);
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->mute());
    EXPECT_EQ(m->PlayLoopSfx("Alarm", 0.6f), alarm);
    EXPECT_FLOAT_EQ(alarm->volume(), 0.6f);
    EXPECT_EQ(m->PlayLoopSfx("", 1), nullptr);

    m->EnableSfx(true);
    m->EnableMusic(true);
    EXPECT_EQ(eng().prefs().GetInt(AudioManager::SFX_SWITCH, 0), 1);
    EXPECT_EQ(eng().prefs().GetInt(AudioManager::MUSIC_SWITCH, 0), 1);
    EXPECT_FALSE(alarm->mute());
    EXPECT_FALSE(m->SfxSource()->mute());
    EXPECT_FALSE(m->BgmSource()->mute());
    m->PlaySfx("Cancel");
    EXPECT_EQ(rec().Count("Cancel"), 1u);

    // A second initialisation changes nothing.
    m->Initialize();
    EXPECT_EQ(m->gameObject().components().size(), 4u);  // manager, sfx, bgm, alarm
}

}  // namespace
