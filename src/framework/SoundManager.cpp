/*
 * Plays one looping background track on the manager's own source, and sound effects on separate
 * sources that are reused. Each started effect gets a due time in delay_clips; Update retires
 * overdue sources through cacheAudioSource, which stops them and then preserves, caches or
 * destroys them. The maps of sources are keyed by clip name, which lets Play by name restart a
 * sounding effect or wake an idle one. Start has to run before background playback, because it
 * creates the source.
 */
#include "framework/SoundManager.h"

#include "host/assets/BuiltinAssets.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Clamp.h"
#include "host/core/Log.h"
#include "host/core/Preferences.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/tween/AudioTweens.h"

#include <algorithm>

namespace Vossel {

namespace {

constexpr int32_t kSwitchOn = 1;

// The scene clock: the first scene is never replaced on this host (others load beside it), so the time since
// it loaded is the game time.
float SceneTime() {
    return host::Time::time();
}

std::string ClipName(const host::audio::AudioSource& src) {
    return src.clip() ? src.clip()->name() : std::string();
}

}  // namespace

void SoundManager::Start() {
    audio_src = gameObject().AddComponent<Source>();
}

// A preference that was never stored counts as on.
bool SoundManager::CanPlayBackSound() {
    return host::Preferences::Instance().GetInt(kBackSoundKey, kSwitchOn) == kSwitchOn;
}

bool SoundManager::CanPlaySoundEffect() {
    return host::Preferences::Instance().GetInt(kSoundEffectKey, kSwitchOn) == kSwitchOn;
}

SoundManager::Clip SoundManager::LoadAudioClip(const std::string& path) {
    if (auto it = sounds.find(path); it != sounds.end()) {
        return it->second;
    }
    Clip clip = host::BuiltinAssets::Instance().Load<host::audio::AudioClip>(path);
    // Only clips that were found are kept, so a path that failed is looked up again on the next
    // call.
    if (clip) {
        sounds.emplace(path, clip);
    }
    return clip;
}

// The player's switch wins over the chosen volume. audio_src must be set here; both PlayBacksound
// methods check it first.
void SoundManager::SetBackgroundVolume() {
    audio_src->setVolume(CanPlayBackSound() ? audio_src_volume : 0.0f);
}

void SoundManager::PlayBacksound(const std::string& name, bool canPlay) {
    if (!audio_src) {
        return;
    }
    // The name may be a path: "sounds/bgm" matches a current clip named "bgm", and the track goes
    // on without a restart.
    if (audio_src->clip() && name.find(audio_src->clip()->name()) != std::string::npos) {
        if (!canPlay) {
            audio_src->setVolume(0);
        }
        return;
    }
    if (canPlay && CanPlayBackSound()) {
        // A position saved from the previous track must not be applied to this one by
        // UnPauseBackground.
        paused_time = 0;
        audio_src->setLoop(true);
        audio_src->setClip(LoadAudioClip(name));
        audio_src->setTime(0);
        audio_src->Play();
    }
    SetBackgroundVolume();
}

void SoundManager::PlayBacksound(const Clip& clip, bool canPlay) {
    if (!audio_src || !clip) {
        return;
    }
    if (audio_src->clip() && audio_src->clip()->name() == clip->name()) {
        if (!canPlay) {
            audio_src->setVolume(0);
        } else if (!audio_src->isPlaying()) {
            audio_src->Play();
        }
        return;
    }
    // Unlike the variant by name, this starts the track even when the background switch is off;
    // SetBackgroundVolume then mutes it.
    if (canPlay) {
        paused_time = 0;
        audio_src->setLoop(true);
        audio_src->setClip(clip);
        audio_src->setTime(0);
        audio_src->Play();
    }
    SetBackgroundVolume();
}

void SoundManager::FadeBackground(bool on) {
    if (audio_src && audio_src->clip()) {
        host::tween::Volume(*audio_src, on ? 1.0f : 0.0f, kFadeSeconds);
    }
}

void SoundManager::StopBackground() {
    if (audio_src && audio_src->clip()) {
        audio_src->Stop();
    }
}

bool SoundManager::BackgroundReady() const {
    if (!audio_src) {
        host::LogInfo("audio_src null");
        return false;
    }
    if (!audio_src->clip()) {
        host::LogInfo("audio_src.clip null");
        return false;
    }
    return true;
}

void SoundManager::PauseBackground() {
    if (BackgroundReady() && audio_src->isPlaying()) {
        paused_time = audio_src->time();
        audio_src->Pause();
    }
}

// Starts again from the saved position with Play instead of resuming the source's own pause, so it
// also works on a stopped track.
void SoundManager::UnPauseBackground() {
    if (BackgroundReady() && !audio_src->isPlaying()) {
        audio_src->setTime(paused_time);
        audio_src->Play();
    }
}

// Without a clip the value is only remembered, and the next track takes it through
// SetBackgroundVolume if background sound is on.
void SoundManager::SetBGMVolume(float vol) {
    audio_src_volume = vol;
    if (audio_src && audio_src->clip()) {
        audio_src->setVolume(host::Clamp(vol, 0.0f, 1.0f));
    }
}

SoundManager::Source* SoundManager::Play(const Clip& clip, float length, bool muteBgm) {
    if (!CanPlaySoundEffect() || !clip) {
        return nullptr;
    }
    Source* src = nullptr;
    // Any idle source will do, since its clip and object name are replaced below. It leaves the
    // cache before use, so a later call can't take it while it sounds.
    while (!src && !cached_sounds.empty()) {
        src = cached_sounds.begin()->second.get();  // a source destroyed with its scene is skipped
        cached_sounds.erase(cached_sounds.begin());
    }
    if (!src) {
        src = host::GameObject::Create(clip->name())->AddComponent<Source>();
    }
    src->setClip(clip);
    src->gameObject().setName(clip->name());
    Play(src, length, muteBgm);
    return src;
}

void SoundManager::Play(Source* src, float length, bool muteBgm) {
    if (!src || !src->clip()) {
        return;
    }
    src->Play();
    const std::string name = ClipName(*src);
    if (muteBgm) {
        if (audio_src) {
            audio_src->Pause();
        }
        // While names remain here the music is meant to stay paused; cacheAudioSource resumes it
        // when the last one is removed.
        mute_bgm_sounds.insert(name);
    }
    // The first live source keeps the name when several play the same clip at once, and it is the
    // one that Stop and Play by name reach.
    if (!playing_sounds.count(name) || !playing_sounds[name]) {
        playing_sounds[name] = src;
    }
    // A length of zero or less means the clip's own: at time 10 a 2-second clip is due at 12, or
    // at 10.5 with a length of 0.5.
    const float due = SceneTime() + (length > 0 ? length : src->clip()->length());
    // A restart moves the existing due time; a second entry would leave the old one to cut the
    // sound short.
    if (float* scheduled = DueTime(src)) {
        *scheduled = due;
    } else {
        delay_clips.emplace_back(src, due);
    }
}

// Looks among the sounding, then the preserved, then the cached sources, and never loads a clip.
// False means that effects are off, no source is held under the name, or CheckPlaying declined a
// duplicate sound.
bool SoundManager::Play(const std::string& clipname, float length, bool muteBgm) {
    if (!CanPlaySoundEffect()) {
        return false;
    }
    if (auto it = playing_sounds.find(clipname); it != playing_sounds.end() && it->second) {
        return CheckPlaying(it->second.get(), length, IsDuplicate(clipname) ? kDuplicateRestartRatio : kRestartRatio);
    }
    if (auto it = preserved_sounds.find(clipname); it != preserved_sounds.end() && it->second) {
        Play(it->second.get(), length, muteBgm);
        return true;
    }
    if (auto it = cached_sounds.find(clipname); it != cached_sounds.end() && it->second) {
        Source* src = it->second.get();
        // The entry goes before playing, so that Play with a clip can't hand this source out for
        // another sound.
        cached_sounds.erase(it);
        Play(src, length, muteBgm);
        return true;
    }
    return false;
}

// Restarts the source only near its end: with a ratio of 0.5, a 4-second clip restarts once less
// than 2 seconds remain. Before that, an ordinary sound reports true as already playing, while a
// registered duplicate reports false, which leaves the caller free to start another source.
bool SoundManager::CheckPlaying(Source* src, float length, float timeRatio) {
    const float* due = DueTime(src);
    if (due && src->clip() && *due - SceneTime() < src->clip()->length() * timeRatio) {
        Play(src, length, false);
        return true;
    }
    return !IsDuplicate(ClipName(*src));
}

// The result points into delay_clips, so use it before entries are added or erased.
float* SoundManager::DueTime(const Source* src) {
    for (auto& [source, due] : delay_clips) {
        if (source.get() == src) {
            return &due;
        }
    }
    return nullptr;
}

// The due time stays in delay_clips, so the source is still retired by Update later, and music
// paused for this sound waits until then.
void SoundManager::Stop(const std::string& name) {
    if (auto it = playing_sounds.find(name); it != playing_sounds.end()) {
        if (it->second) {
            it->second->Stop();
        }
        playing_sounds.erase(it);
    }
}

void SoundManager::Update() {
    // Entries whose source was destroyed go first, so the loop below meets only live ones.
    std::erase_if(delay_clips, [](const auto& entry) { return !entry.first; });
    const float now = SceneTime();
    for (auto it = delay_clips.begin(); it != delay_clips.end(); ++it) {
        if (it->second <= now) {
            Source* src = it->first.get();
            // Erasing invalidates the iterator, hence the return right after; further overdue
            // sources wait for later calls, one for each.
            delay_clips.erase(it);
            cacheAudioSource(src);
            return;
        }
    }
}

void SoundManager::cacheAudioSource(Source* src) {
    if (!src || !src->clip()) {
        return;
    }
    const std::string name = ClipName(*src);
    src->Stop();
    if (mute_bgm_sounds.erase(name) && mute_bgm_sounds.empty() && audio_src) {
        audio_src->UnPause();
    }
    // Another source may hold this name by now, and its entry must stay.
    if (auto it = playing_sounds.find(name); it != playing_sounds.end() && it->second.get() == src) {
        playing_sounds.erase(it);
    }
    // The first source of a preserved name is set aside for Play by name; further copies go on to
    // the cache or are destroyed.
    if (preserve_sounds.count(name)) {
        auto it = preserved_sounds.find(name);
        if (it == preserved_sounds.end() || !it->second) {
            preserved_sounds[name] = src;
            return;
        }
        // This source is already the preserved one; going on could cache or destroy it while
        // preserved_sounds still refers to it.
        if (it->second.get() == src) {
            return;
        }
    }
    // The cache holds one source for each name, up to kCachedSources; a source that finds no place
    // is destroyed with its object.
    if (cached_sounds.size() < kCachedSources && !cached_sounds.count(name)) {
        cached_sounds[name] = src;
        return;
    }
    host::World::Instance().Destroy(&src->gameObject());
}

void SoundManager::Describe(host::script::Class<SoundManager>& c) {
    using S = SoundManager;
    using host::script::Defaults;
    c.Extends<Manager>();
    c.Method("LoadAudioClip", &S::LoadAudioClip);
    c.Static("CanPlayBackSound", &S::CanPlayBackSound);
    c.Static("CanPlaySoundEffect", &S::CanPlaySoundEffect);
    // Registered again as methods, so that scripts can also ask through an instance.
    c.Method("CanPlayBackSound", [](S&) { return S::CanPlayBackSound(); });
    c.Method("CanPlaySoundEffect", [](S&) { return S::CanPlaySoundEffect(); });
    c.Method("PlayBacksound", static_cast<void (S::*)(const Clip&, bool)>(&S::PlayBacksound));
    c.Method("PlayBacksound", static_cast<void (S::*)(const std::string&, bool)>(&S::PlayBacksound));
    c.Method("FadeBackground", &S::FadeBackground);
    c.Method("StopBackground", &S::StopBackground);
    c.Method("PauseBackground", &S::PauseBackground);
    c.Method("UnPauseBackground", &S::UnPauseBackground);
    c.Method("SetBGMVolume", &S::SetBGMVolume);
    // The default length of -1 selects the clip's own length.
    c.Method("Play", static_cast<Source* (S::*)(const Clip&, float, bool)>(&S::Play), Defaults(-1.0f, false));
    c.Method("Play", static_cast<bool (S::*)(const std::string&, float, bool)>(&S::Play), Defaults(-1.0f, false));
    c.Method("Play", static_cast<void (S::*)(Source*, float, bool)>(&S::Play), Defaults(-1.0f, false));
    c.Method("Stop", &S::Stop);
    c.Method("RegisterPreserveSound", &S::RegisterPreserveSound);
    c.Method("RegisterDuplicateSound", &S::RegisterDuplicateSound);
}

}  // namespace Vossel
