#pragma once
// A fresh headless engine per test, with temporary folders and a captured log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace testing_support {

// A temporary folder deleted when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Tears the engine down and builds a new one on the same folders (a restart).
    void RestartEngine();
    virtual engine::EngineOptions Options() const;

    engine::Engine& eng() { return *engine_; }
    const std::filesystem::path& streamingDir() const { return streaming_.path(); }
    const std::filesystem::path& persistentDir() const { return persistent_.path(); }
    const std::filesystem::path& resourcesDir() const { return resources_.path(); }

    TempDir streaming_, persistent_, resources_;
    std::unique_ptr<engine::Engine> engine_;
};

// The source tree and the build tree of this build.
std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

}  // namespace testing_support
