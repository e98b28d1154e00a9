#pragma once
// Pixel textures made in code, by texture key: what a content builder or a test draws itself
// rather than ships as a picture. The window looks a sprite's texture up among the UI packages'
// images and the loaded bundles' sprites first, then here. Per engine: emptied when it is torn down.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct GeneratedTexture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width × height × 4 bytes, 8-bit RGBA, the top row first
    uint64_t version = 0;       // changes whenever the key's pixels are set again
};

// Sets the pixels of a key (replacing what it had). A size that does not match the bytes, or a
// zero size, leaves the key as it was and returns false.
bool SetGeneratedTexture(const std::string& key, int width, int height, std::vector<uint8_t> rgba);
void RemoveGeneratedTexture(const std::string& key);
const GeneratedTexture* FindGeneratedTexture(const std::string& key);
// Counts every change of the registry: a reader that remembered a miss looks again when it moves.
uint64_t GeneratedTexturesGeneration();

}  // namespace engine
