/*
 * Wraps checked audio data as a playable clip; AudioData does the validation, and its null result
 * and error text pass straight through.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

// Name and length are copied out so that clips with and without data answer alike. Null data
// leaves an empty name and length 0.
AudioClip::AudioClip(std::shared_ptr<const AudioData> data) : data_(std::move(data)) {
    if (data_) {
        name_ = data_->name();
        length_ = data_->length();
    }
}

std::shared_ptr<AudioClip> AudioClip::FromAsset(const AssetSource& src, std::string* error) {
    std::shared_ptr<AudioData> data = AudioData::FromAsset(src, error);
    if (!data) return nullptr;
    return std::make_shared<AudioClip>(std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes, std::string* error) {
    std::shared_ptr<AudioData> data = AudioData::FromBytes(std::move(name), std::move(bytes), error);
    if (!data) return nullptr;
    return std::make_shared<AudioClip>(std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double length) {
    // The length still drives timing: a silent clip of 0.5 seconds ends after half a second.
    return std::make_shared<AudioClip>(std::move(name), length);
}

}  // namespace engine
