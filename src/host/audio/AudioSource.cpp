/*
 * Keeps playback as arithmetic on the audio clock and sends the device matching commands, without
 * asking it for its state. While playing, the position follows from the clock minus startedAt_;
 * while stopped or paused it is position_, and pausing and resuming convert one into the other.
 * The end of a sound is not an event: state_ stays Playing, and Ended() works it out when asked.
 * voice_ stays 0 without a device, and the device ignores calls on 0.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioDevice.h"
#include "host/audio/AudioListener.h"
#include "host/core/Clamp.h"
#include "host/script/Class.h"

#include <algorithm>
#include <cmath>

namespace host::audio {

namespace {

// Frame times summed on the clock fall a hair short of a round length; a sound ends within this much of it.
constexpr double kEndSlack = 1e-6;

}  // namespace

AudioSource::~AudioSource() {
    Release();
}

void AudioSource::Release() {
    AudioDevice::Instance().DeleteSource(voice_);
    voice_ = 0;
}

double AudioSource::Elapsed() const {
    return AudioListener::Clock() - startedAt_;
}

bool AudioSource::Ended() const {
    // A 0.5 s clip that does not loop counts as ended at 0.4999995 s; without a clip it has ended
    // at once.
    return state_ == State::Playing && !loop_ && (!clip_ || Elapsed() >= clip_->length() - kEndSlack);
}

float AudioSource::Gain() const {
    return mute_ ? 0.0f : volume_;
}

void AudioSource::SyncGain() {
    AudioDevice::Instance().SetGain(voice_, Gain());
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void AudioSource::setLoop(bool loop) {
    if (loop != loop_ && state_ == State::Playing && !Ended() && clip_ && clip_->length() > 0) {
        // Keep the heard position when a looping sound stops looping.
        startedAt_ = AudioListener::Clock() - time();
    }
    // Assigned only now, because time() above must still wrap as a loop: 5 s into a looping 2 s
    // clip gives 1 s, where the raw 5 s would count as ended at once.
    loop_ = loop;
    AudioDevice::Instance().SetLooping(voice_, loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = Clamp(volume, 0.0f, 1.0f);
    SyncGain();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    SyncGain();
}

float AudioSource::time() const {
    if (state_ != State::Playing) {
        return position_;
    }
    if (Ended()) {
        return 0.0f;
    }
    const double elapsed = Elapsed();
    const double length = clip_ ? clip_->length() : 0.0;
    return static_cast<float>(loop_ && length > 0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::setTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    // NaN is handled apart because clamp would let it through; without a clip the length is 0, and
    // so is the position.
    const float position = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
    if (state_ == State::Playing && !Ended()) {
        startedAt_ = AudioListener::Clock() - position;
        AudioDevice::Instance().Seek(voice_, position);
    } else {
        // An ended sound still has state_ Playing; without this change time() would ignore the new
        // position and Play would start at 0.
        if (Ended()) {
            state_ = State::Stopped;
        }
        position_ = position;
    }
}

bool AudioSource::isPlaying() const {
    return state_ == State::Playing && clip_ && !Ended();
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    // Playing again while playing starts over; otherwise the play starts where the source stands.
    const float start = state_ == State::Playing ? 0.0f : position_;
    state_ = State::Playing;
    position_ = 0;
    // Dated back by the start: beginning at 1.5 s with the clock at 10 stores 8.5, so Elapsed()
    // reads 1.5 at once.
    startedAt_ = AudioListener::Clock() - start;
    if (!voice_) {
        voice_ = AudioDevice::Instance().CreateSource();
    }
    AudioDevice::Instance().Play(voice_, clip_->buffer(), start, loop_, Gain());
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    AudioDevice::Instance().Stop(voice_);
}

void AudioSource::Pause() {
    if (!isPlaying()) {
        return;
    }
    // time() has to be read before state_ changes, since for a paused source it returns position_
    // itself.
    position_ = time();
    state_ = State::Paused;
    AudioDevice::Instance().Pause(voice_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) {
        return;
    }
    state_ = State::Playing;
    startedAt_ = AudioListener::Clock() - position_;
    position_ = 0;
    AudioDevice::Instance().Resume(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (clip && !mute_) {
        // The gain is fixed here; later changes of volume or mute do not reach this sound.
        AudioDevice::Instance().PlayOneShot(clip->buffer(), volume_ * Clamp(volumeScale, 0.0f, 1.0f));
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    // Sets voice_ to 0, so the release in the destructor has nothing left to delete.
    Release();
}

void AudioSource::Describe(script::Class<AudioSource>& c) {
    c.Extends<Component>();
    c.Saved("clip", &AudioSource::clip_);
    c.Saved("loop", &AudioSource::loop_);
    c.Saved("volume", &AudioSource::volume_);
    c.Saved("mute", &AudioSource::mute_);
    c.Property("clip", &AudioSource::clip, &AudioSource::setClip);
    c.Property("loop", &AudioSource::loop, &AudioSource::setLoop);
    c.Property("volume", &AudioSource::volume, &AudioSource::setVolume);
    c.Property("mute", &AudioSource::mute, &AudioSource::setMute);
    c.Property("time", &AudioSource::time, &AudioSource::setTime);
    c.Property("isPlaying", &AudioSource::isPlaying);
    c.Method("Play", &AudioSource::Play);
    c.Method("Stop", &AudioSource::Stop);
    c.Method("Pause", &AudioSource::Pause);
    c.Method("UnPause", &AudioSource::UnPause);
    c.Method("PlayOneShot", &AudioSource::PlayOneShot, script::Defaults(1.0f));
}

}  // namespace host::audio
