#pragma once
// A sound that a source can play: the bytes of a WAV or Ogg Vorbis file (not decoded here) and
// its length when the header tells it. Loadable from a bundle like any other asset.
#include <memory>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_types.h"

namespace engine {

class AudioClip {
  public:
    static constexpr AssetKind kAssetKind = AssetKind::Audio;
    static std::shared_ptr<AudioClip> FromAsset(const AssetSource& src, std::string* error);
    // Nothing (and `error`) when the bytes are neither WAV nor Ogg.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes,
                                                std::string* error = nullptr);
    // A clip with no sound data, for tests and placeholders.
    static std::shared_ptr<AudioClip> Silent(std::string name, double length);

    explicit AudioClip(std::shared_ptr<const AudioData> data);
    AudioClip(std::string name, double length) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds; 0 when unknown
    const std::shared_ptr<const AudioData>& data() const { return data_; }

  private:
    std::string name_;
    double length_ = 0;
    std::shared_ptr<const AudioData> data_;
};

}  // namespace engine
