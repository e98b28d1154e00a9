#pragma once
// A local-file read shaped like a web request: it is issued now and completes in the Async
// phase of the next frame, so a routine that awaits `operation()` resumes one frame later.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {

class LocalFileRequest {
  public:
    static std::shared_ptr<LocalFileRequest> Read(const std::filesystem::path& path);

    AsyncOperation& operation() { return op_; }
    bool isDone() const { return op_.isDone(); }
    // Meaningful once done.
    bool ok() const { return ok_; }
    const std::string& data() const { return data_; }
    std::string& data() { return data_; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    AsyncOperation op_;
    std::filesystem::path path_;
    std::string data_;
    std::string error_;
    bool ok_ = false;
};

}  // namespace engine
