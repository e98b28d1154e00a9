/*
 * Builds short silent clips, some from WAV bytes made in memory, and plays them through an
 * AudioSource while a recording backend notes each play. The tests then read the recorder for the
 * clip, volume, loop and mute state as they stood at the moment of the call, and step the engine
 * to see when playback ends. They run in the EngineTest fixture because the recorder starts empty
 * with each engine.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "support/engine_fixture.h"

using testing_support::EngineTest;

namespace {

// WAV fields are little-endian, so the low byte goes first: 0x1234 is stored as 34 12.
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
}
// 16-bit mono PCM at `rate` with `samples` samples of silence.
std::string Wav(uint32_t rate, uint32_t samples) {
    std::string s = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header minus 8 gives 36,
    // plus two bytes per sample.
    Put32(s, 36 + samples * 2);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, 1);
    Put32(s, rate);
    Put32(s, rate * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, samples * 2);
    s.append(samples * 2, '\0');
    return s;
}

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, ClipsComeFromWavOrOggBytesOnly) {
    std::string error;
    auto wav = engine::AudioClip::FromBytes("hit", Wav(8000, 4000), &error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->name(), "hit");
    EXPECT_DOUBLE_EQ(wav->length(), 0.5);
    ASSERT_TRUE(wav->data());
    EXPECT_EQ(wav->data()->bytes().size(), Wav(8000, 4000).size());

    EXPECT_FALSE(engine::AudioClip::FromBytes("junk", "not a sound", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(AudioSourceTest, TheNullBackendRecordsWhatPlays) {
    auto* rec = engine::Audio::Recorder();
    ASSERT_NE(rec, nullptr);
    auto obj = engine::GameObject::Create("Speaker");
    auto* src = obj->AddComponent<engine::AudioSource>();
    src->clip = engine::AudioClip::FromBytes("theme", Wav(8000, 800));  // 0.1 s
    src->loop = true;
    src->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(src->volume(), 1.0f);
    src->SetVolume(0.25f);
    src->Play();
    src->SetMute(true);
    src->PlayOneShot(engine::AudioClip::Silent("click", 0), 0.5f);
    // A null clip is ignored and adds no record, which is why only two plays are expected below.
    src->PlayOneShot(nullptr);

    ASSERT_EQ(rec->plays().size(), 2u);
    const auto& theme = rec->plays()[0];
    EXPECT_EQ(theme.clip, "theme");
    EXPECT_TRUE(theme.loop);
    EXPECT_FALSE(theme.oneShot);
    EXPECT_FLOAT_EQ(theme.volume, 0.25f);
    // Mute was set after Play, so this record keeps the earlier state; the click, played later, is
    // muted.
    EXPECT_FALSE(theme.mute);
    const auto& click = rec->plays()[1];
    EXPECT_TRUE(click.oneShot);
    EXPECT_FALSE(click.loop);
    // The one-shot scale multiplies the source volume: 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(click.volume, 0.125f);
    EXPECT_TRUE(click.mute);
    EXPECT_EQ(click.source, theme.source);

    // A looping clip plays on; a plain one ends after its length.
    eng().StepFrames(12);
    EXPECT_TRUE(src->isPlaying());
    src->loop = false;
    src->Play();
    // The clip lasts 0.1 s, which is six frames of 1/60 s: still playing after five, ended after
    // the sixth.
    eng().StepFrames(5);
    EXPECT_TRUE(src->isPlaying());
    eng().StepFrames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(rec->Count("theme"), 2u);
}

TEST_F(AudioSourceTest, EachEngineStartsWithAnEmptyRecorder) {
    auto obj = engine::GameObject::Create("Speaker");
    obj->AddComponent<engine::AudioSource>()->PlayOneShot(engine::AudioClip::Silent("a", 0));
    EXPECT_EQ(engine::Audio::Recorder()->plays().size(), 1u);
    RestartEngine();
    EXPECT_TRUE(engine::Audio::Recorder()->plays().empty());
}

}  // namespace
