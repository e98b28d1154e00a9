/*
 * Gives each test its own engine on temporary folders, with log capture started before the engine
 * is built and stopped after it is destroyed.
 */
#include "support/engine_fixture.h"

#include <unistd.h>

#include <atomic>
#include <random>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<uint64_t> counter{0};
    std::random_device rd;
    // The process id separates parallel runs, the counter separates folders within one process.
    path_ = std::filesystem::temp_directory_path() / ("game-test-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(++counter) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload doesn't throw on a failed delete; an exception leaving a destructor
    // would terminate the run.
    std::filesystem::remove_all(path_, ec);
}

engine::EngineOptions EngineTest::Options() const {
    engine::EngineOptions o;
    o.paths.streaming = streaming_.path();
    o.paths.persistent = persistent_.path();
    o.paths.resources = resources_.path();
    o.appVersion = GAME_VERSION;
    return o;
}

void EngineTest::SetUp() {
    engine::Log::Clear();
    engine::Log::StartCapture();
    engine_ = std::make_unique<engine::Engine>(Options());
}

void EngineTest::TearDown() {
    engine_.reset();
    engine::Log::StopCapture();
    engine::Log::Clear();
}

void EngineTest::RestartEngine() {
    // Reset first, since assignment alone would construct the new engine while the old one still
    // lived.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(Options());
}

std::filesystem::path SourceDir() { return TEST_SOURCE_DIR; }
std::filesystem::path BuildDir() { return TEST_BUILD_DIR; }

}  // namespace testing_support
