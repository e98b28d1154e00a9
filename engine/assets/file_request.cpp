#include "engine/assets/file_request.h"

#include "engine/core/engine.h"
#include "engine/core/files.h"

namespace engine {

std::shared_ptr<LocalFileRequest> LocalFileRequest::Read(const std::filesystem::path& path) {
    auto req = std::make_shared<LocalFileRequest>();
    req->path_ = path;
    // The bytes are read at once; only the completion waits for the next frame's Async phase.
    if (auto bytes = ReadFile(path)) {
        req->data_ = std::move(*bytes);
        req->ok_ = true;
    } else {
        req->error_ = "cannot read " + path.string();
    }
    auto hook = std::make_shared<Engine::HookId>(0);
    std::weak_ptr<LocalFileRequest> weak = req;
    *hook = Engine::Current().AddFrameHook(FramePhase::Async, [weak, hook] {
        if (auto r = weak.lock()) r->op_.Complete();
        Engine::Current().RemoveFrameHook(*hook);
    });
    return req;
}

}  // namespace engine
