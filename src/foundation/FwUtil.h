#pragma once
// JSON member test, direction angle between two points, file helpers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class FwUtil {
  public:
    FwUtil() = default;
    // Whether the top-level JSON object of `json` has a member `key`.
    static bool Contains(const std::string& json, const std::string& key);
    // Degrees of the vector from `to_` to `from_` against the x axis, in (-180, 180]; 0 for
    // equal points.
    static float DirToAngle(engine::Vector3 from_, engine::Vector3 to_);
    static std::optional<std::string> SafeReadAllBytes(const std::string& inFile);
    static std::vector<std::string>& GetFile(const std::string& path, std::vector<std::string>& FileList);
};

class UGUIExtension {
  public:
    template <class T, class Obj>
    static T* GetOrAddComponent(Obj& self) {
        return self.template GetOrAddComponent<T>();
    }
};
