/*
 * Loads bundles from memory and checks lookup, sharing, decoding and unloading of their assets,
 * then checks reading a local file through a request. Make writes the entries with WriteAbx1 and
 * hands the bytes to LoadFromMemory, so the tests pass through the real container format. Wav and
 * Png build small payloads in code, which keeps the tests free of fixture files and lets them
 * choose the sizes and lengths they expect back.
 */
#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_types.h"
#include "engine/assets/file_request.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace {
using engine::AssetKind;

std::string Le16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }
std::string Le32(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// PNG stores its integers high byte first, unlike WAV and the container.
std::string Be32(uint32_t v) {
    return std::string{char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// 16-bit mono PCM of `samples` zero samples at `rate`.
std::string Wav(uint32_t rate, uint32_t samples) {
    std::string data(samples * 2, '\0');
    // The fmt chunk in order: PCM format, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample. They add up to the 16 bytes declared below.
    std::string fmt = Le16(1) + Le16(1) + Le32(rate) + Le32(rate * 2) + Le16(2) + Le16(16);
    std::string body =
        "WAVE" + std::string("fmt ") + Le32(16) + fmt + "data" + Le32(uint32_t(data.size())) + data;
    // The RIFF size counts what follows it, so the 8 bytes of tag and size are left out.
    return "RIFF" + Le32(uint32_t(body.size())) + body;
}

std::string Png(uint32_t w, uint32_t h) {
    // Holds just the signature and the IHDR chunk, with no pixels. The length 13 is 4 for the
    // width, 4 for the height and 5 more bytes, zero here like the checksum.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
           std::string(5, '\0') + std::string(4, '\0');
}

std::shared_ptr<engine::AssetBundle> Make(const std::vector<engine::Abx1Entry>& entries) {
    auto bytes = engine::WriteAbx1(entries);
    EXPECT_TRUE(bytes);
    return engine::AssetBundle::LoadFromMemory(*bytes, "test_bundle");
}

class AssetBundleTest : public testing_support::EngineTest {};

TEST_F(AssetBundleTest, FindsAssetsByKindIgnoringCaseAndSharesThem) {
    auto b = Make({{AssetKind::Text, "Bag", "bag text"}, {AssetKind::Raw, "bag", "raw"}});
    ASSERT_TRUE(b);
    auto a1 = b->LoadAsset<engine::TextAsset>("Bag");
    auto a2 = b->LoadAsset<engine::TextAsset>("BAG");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1, a2);  // decoded once
    EXPECT_EQ(a1->text(), "bag text");
    EXPECT_EQ(b->LoadAsset<engine::RawAsset>("bag")->bytes(), "raw");
    // Kind is part of the lookup, so a text and a raw asset called "bag" do not satisfy a request
    // for a material.
    EXPECT_FALSE(b->LoadAsset<engine::MaterialAsset>("bag"));  // no material of that name
    EXPECT_FALSE(b->LoadAsset<engine::TextAsset>("missing"));
    EXPECT_TRUE(b->Contains("BAG"));
    // Names are listed once for each entry, so "bag" counts twice.
    EXPECT_EQ(b->GetAllAssetNames().size(), 2u);
}

TEST_F(AssetBundleTest, RefusesAnInvalidContainer) {
    std::string error;
    // The container ends after one of the four bytes of its count.
    EXPECT_FALSE(engine::AssetBundle::LoadFromMemory("ABX1\x01", "b", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(AssetBundleTest, DecodesEachKind) {
    auto b = Make({{AssetKind::Audio, "hit", Wav(22050, 11025)},
                   {AssetKind::Audio, "noise", "definitely not audio"},
                   {AssetKind::Sprite, "icon", Png(64, 32)},
                   {AssetKind::Raw, std::string("icon") + std::string(engine::SpriteAsset::kSideSuffix),
                    R"({"pivot":[0,1],"size":[60,30]})"},
                   {AssetKind::Sprite, "plain", Png(8, 8)},
                   {AssetKind::Sprite, "broken", "not a png"},
                   {AssetKind::Material, "glow", R"({"shader":"Sprites/Additive","color":[1,0.5,0,1]})"},
                   {AssetKind::Material, "bad", "[1,2]"}});
    ASSERT_TRUE(b);
    auto hit = b->LoadAsset<engine::AudioData>("hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->format(), engine::AudioData::Format::Wav);
    EXPECT_EQ(hit->frequency(), 22050);
    EXPECT_EQ(hit->channels(), 1);
    // 11025 samples at 22050 per second last 0.5 s.
    EXPECT_DOUBLE_EQ(hit->length(), 0.5);

    // The raw entry named "icon" plus the side suffix supplies this sprite's pivot and size, so
    // the size is 60 by 30 although the image is 64 by 32.
    auto icon = b->LoadAsset<engine::SpriteAsset>("Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->pixelWidth(), 64);
    EXPECT_EQ(icon->pivot(), (engine::Vector2{0, 1}));
    EXPECT_EQ(icon->size(), (engine::Vector2{60, 30}));
    auto plain = b->LoadAsset<engine::SpriteAsset>("plain");
    ASSERT_TRUE(plain);
    // With no side entry, the pivot falls back to the centre and the size to the pixel dimensions.
    EXPECT_EQ(plain->pivot(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(plain->size(), (engine::Vector2{8, 8}));

    auto glow = b->LoadAsset<engine::MaterialAsset>("glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->shader(), "Sprites/Additive");

    // Clearing first makes the count below cover only the three failing loads, each of which must
    // log exactly one error.
    engine::Log::Clear();
    EXPECT_FALSE(b->LoadAsset<engine::AudioData>("noise"));
    EXPECT_FALSE(b->LoadAsset<engine::SpriteAsset>("broken"));
    EXPECT_FALSE(b->LoadAsset<engine::MaterialAsset>("bad"));
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(engine::Log::Contains("\"broken\" (sprite) of bundle test_bundle"));
}

TEST_F(AssetBundleTest, UnloadKeepsAssetsCallersHold) {
    auto b = Make({{AssetKind::Text, "t", "text"}});
    auto t = b->LoadAsset<engine::TextAsset>("t");
    // The bundle gives up its assets and refuses new loads, but the caller's shared pointer keeps
    // the text alive.
    b->Unload(true);
    EXPECT_TRUE(b->IsUnloaded());
    EXPECT_FALSE(b->LoadAsset<engine::TextAsset>("t"));
    EXPECT_EQ(t->text(), "text");
}

TEST_F(AssetBundleTest, LocalFileRequestCompletesInTheNextFrame) {
    std::filesystem::path p = streamingDir() / "f.bin";
    ASSERT_TRUE(engine::WriteFileAtomic(p, "bytes"));
    auto req = engine::LocalFileRequest::Read(p);
    // A missing file must also reach isDone, with ok false, or code waiting on the request would
    // never go on.
    auto missing = engine::LocalFileRequest::Read(streamingDir() / "none.bin");
    EXPECT_FALSE(req->isDone());
    eng().StepFrame();
    ASSERT_TRUE(req->isDone());
    EXPECT_TRUE(req->ok());
    EXPECT_EQ(req->data(), "bytes");
    ASSERT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->ok());
}

}  // namespace
