#pragma once
// The game's sounds: one-shot effects by clip name (each name at most once per 0.05 s) and one
// piece of background music at a time, switched with a fade. Clips come from the asset bundles
// and are cached; the two switches live in the preferences.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseMonoManager.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioManager : public BaseMonoManager<AudioManager> {
  public:
    static inline const std::string SFX_SWITCH = "SFX_SWITCH";
    static inline const std::string MUSIC_SWITCH = "MUSIC_SWITCH";

    void PlaySfx(const std::string& audioName);
    void PlayMusic(const std::string& msc);
    void EnableSfx(bool enable);
    void EnableMusic(bool enable);
    bool IsSfxEnable() const { return isSfxEnable; }
    bool IsMusicEnable() const { return isMusicEnable; }
    // The looping source kept under that name (made on first use); nullptr for an empty name.
    engine::AudioSource* PlayLoopSfx(const std::string& audioName, float volume);

    // For inspection.
    const std::string& BgmName() const { return bgmName; }
    const std::string& TargetBgmName() const { return targetBgmName; }
    bool IsFadeOut() const { return isFadeOut; }
    engine::AudioSource* BgmSource() const { return bgm; }
    engine::AudioSource* SfxSource() const { return sfx; }
    size_t CachedClipCount() const { return audioClipList.size(); }

    void Update() override;

  protected:
    void OnInitialize() override;

  private:
    std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& audioName);

    std::string bgmName;
    std::string targetBgmName;
    bool isFadeOut = false;
    bool isSfxEnable = true;
    bool isMusicEnable = true;
    // Components of this manager's own object: they live and die with it.
    engine::AudioSource* bgm = nullptr;
    engine::AudioSource* sfx = nullptr;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> audioClipList;
    std::map<std::string, engine::AudioSource*> loopSfxList;
    std::vector<std::string> curPlayKey;
};
