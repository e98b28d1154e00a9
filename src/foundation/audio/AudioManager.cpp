#include "foundation/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "foundation/TimeUtil.h"
#include "foundation/assets/AssetBundleManager.h"

namespace {
constexpr float kSfxBlockSeconds = 0.05f;
constexpr float kFadePerSecond = 0.5f;
constexpr float kFadeOutFloor = 0.1f;
constexpr float kFadeInCeiling = 0.4f;
}  // namespace

void AudioManager::OnInitialize() {
    if (Initialized) return;
    audioClipList.clear();
    loopSfxList.clear();
    curPlayKey.clear();
    sfx = gameObject().AddComponent<engine::AudioSource>();
    bgm = gameObject().AddComponent<engine::AudioSource>();
    bgm->loop = true;
    auto& prefs = engine::Engine::Current().prefs();
    EnableSfx(prefs.GetInt(SFX_SWITCH, 1) == 1);
    EnableMusic(prefs.GetInt(MUSIC_SWITCH, 1) == 1);
    Initialized = true;
}

void AudioManager::EnableSfx(bool enable) {
    if (enable == isSfxEnable) return;
    engine::Engine::Current().prefs().SetInt(SFX_SWITCH, enable ? 1 : 0);
    if (sfx) sfx->SetMute(!enable);
    for (auto& [name, source] : loopSfxList)
        if (source) source->SetMute(!enable);
    isSfxEnable = enable;
}

void AudioManager::EnableMusic(bool enable) {
    if (enable == isMusicEnable) return;
    engine::Engine::Current().prefs().SetInt(MUSIC_SWITCH, enable ? 1 : 0);
    // A muted source keeps playing and fading, so the music is right when it comes back.
    if (bgm) bgm->SetMute(!enable);
    isMusicEnable = enable;
}

void AudioManager::PlaySfx(const std::string& audioName) {
    if (!isSfxEnable || audioName.empty()) return;
    if (std::find(curPlayKey.begin(), curPlayKey.end(), audioName) != curPlayKey.end()) return;
    curPlayKey.push_back(audioName);
    if (sfx) sfx->PlayOneShot(GetAudioClip(audioName));
    engine::ComponentRef<AudioManager> self(this);
    TimeUtil::Instance()->StartDelayAction(
        [self, audioName] {
            if (AudioManager* m = self.get()) {
                auto& keys = m->curPlayKey;
                keys.erase(std::remove(keys.begin(), keys.end(), audioName), keys.end());
            }
        },
        kSfxBlockSeconds);
}

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(const std::string& audioName) {
    if (audioName.empty()) return nullptr;
    auto it = audioClipList.find(audioName);
    if (it != audioClipList.end()) return it->second;
    // Cached even when missing, so a name no bundle holds is looked for once.
    auto clip = AssetBundleManager::Instance()->LoadAsset<engine::AudioClip>(audioName);
    audioClipList.emplace(audioName, clip);
    return clip;
}

void AudioManager::PlayMusic(const std::string& msc) {
    if (msc.empty() || msc == bgmName || msc == targetBgmName) return;
    targetBgmName = msc;
    isFadeOut = true;
}

void AudioManager::Update() {
    if (targetBgmName.empty() || !bgm) return;
    const float step = kFadePerSecond * engine::Engine::Current().clock().DeltaTime();
    if (isFadeOut) {
        bgm->SetVolume(bgm->volume() - step);
        if (bgm->volume() < kFadeOutFloor) {
            isFadeOut = false;
            // Play does nothing without a clip: stop the old track first, or a missing clip
            // would leave it looping under the new name.
            bgm->Stop();
            bgm->clip = GetAudioClip(targetBgmName);
            bgm->Play();
            bgmName = targetBgmName;
        }
    } else {
        bgm->SetVolume(bgm->volume() + step);
        // The fade stops just above the ceiling and the music stays there.
        if (bgm->volume() > kFadeInCeiling) targetBgmName.clear();
    }
}

engine::AudioSource* AudioManager::PlayLoopSfx(const std::string& audioName, float volume) {
    if (audioName.empty()) return nullptr;
    engine::AudioSource*& source = loopSfxList[audioName];
    if (!source) {
        source = gameObject().AddComponent<engine::AudioSource>();
        source->loop = true;
        source->clip = GetAudioClip(audioName);
        // Switched-off effects stay silent, also for a source made while they are off.
        source->SetMute(!isSfxEnable);
    }
    source->SetVolume(volume);
    source->Play();
    return source;
}
