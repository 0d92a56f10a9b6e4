/*
 * Wraps one OpenAL device and context, and keeps the sources that must freeze and go on together.
 * device_ is set only once both device and context work, so testing it is enough for the other
 * methods to do nothing when silent. Sources from CreateSource belong to the callers and are
 * listed in sources_; one-shots come from a separate, bounded pool. frozen_ holds the sources that
 * PauseAll(false) will start again, so Stop, Pause and DeleteSource also take a source off that
 * list.
 */
#include "host/audio/AudioDevice.h"

#include "host/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace host::audio {

namespace {

constexpr size_t kMaxOneShots = 16;

bool g_silent = false;

bool SilentByEnvironment() {
    const char* value = std::getenv("VOSSEL_AUDIO");
    return value && std::string_view(value) == "silent";
}

// While it lives, standard error goes nowhere: opening the sound device probes every sound system the library
// knows, and where there is none (a server, a container, a virtual display) the library and ALSA print their
// failures there. Whether there is a device is said once, in the log, instead.
class QuietStderr {
public:
    QuietStderr() {
        // Text already buffered is written out before the switch, so that it still reaches the
        // real stream.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy the stream could not be put back, so a failed dup leaves it as it
        // is.
        if (saved_ >= 0 && nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    ~QuietStderr() {
        // Flushed while still redirected, so that leftover library output is discarded rather than
        // shown after the restore.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

bool Playing(uint32_t source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

AudioDevice& AudioDevice::Instance() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    if (!g_silent && !SilentByEnvironment()) {
        Open();
    }
}

AudioDevice::~AudioDevice() {
    Close();
}

void AudioDevice::MakeSilent() {
    // Set before Instance() is called: if this is the first use, the constructor sees the flag and
    // opens nothing.
    g_silent = true;
    Instance().Close();
}

void AudioDevice::Open() {
    // The library's own log stays off unless asked for.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = nullptr;
    {
        // The block ends before the result is logged, so the log line is not swallowed if it goes
        // to standard error.
        QuietStderr quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        LogInfo("no sound device: the game runs silent");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        LogWarning("the sound device gave no context: the game runs silent");
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return;
    }
    device_ = device;
    context_ = context;
}

void AudioDevice::Close() {
    if (!device_) {
        return;
    }
    for (uint32_t source : oneShots_) {
        alDeleteSources(1, &source);
    }
    oneShots_.clear();
    // Sources and buffers still held by components and clips are released with the context.
    sources_.clear();
    frozen_.clear();
    // The context has to stop being current before it is destroyed, and the device can close only
    // once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
    // Makes silent() true and lets a second Close, such as the destructor's after MakeSilent,
    // return at once.
    device_ = context_ = nullptr;
}

uint32_t AudioDevice::CreateBuffer(const std::vector<int16_t>& pcm, int32_t channels, int32_t frequency) {
    if (!device_ || pcm.empty() || frequency <= 0) {
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes: 3 stereo frames are 6 values and 12 bytes.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), frequency);
    if (alGetError() != AL_NO_ERROR) {
        LogWarning("the sound device refused a sound of {} samples", pcm.size());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioDevice::DeleteBuffer(uint32_t buffer) {
    if (device_ && buffer) {
        alDeleteBuffers(1, &buffer);
    }
}

uint32_t AudioDevice::CreateSource() {
    if (!device_) {
        return 0;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    sources_.push_back(source);
    return source;
}

void AudioDevice::DeleteSource(uint32_t source) {
    if (!device_ || !source) {
        return;
    }
    std::erase(sources_, source);
    std::erase(frozen_, source);
    alSourceStop(source);
    alDeleteSources(1, &source);
}

void AudioDevice::Play(uint32_t source, uint32_t buffer, float offset, bool loop, float gain) {
    if (!device_ || !source || !buffer) {
        return;
    }
    // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first; this also
    // clears an old entry in frozen_, which the push below would otherwise double.
    Stop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
    if (allPaused_) {
        // The listener is paused: the sound waits where it starts, as the audio clock does.
        alSourcePause(source);
        frozen_.push_back(source);
    }
}

void AudioDevice::Pause(uint32_t source) {
    if (device_ && source) {
        std::erase(frozen_, source);  // paused by itself: the listener's resume leaves it
        alSourcePause(source);
    }
}

void AudioDevice::Resume(uint32_t source) {
    if (device_ && source) {
        // While everything is paused the source is only queued; PauseAll(false) starts it with the
        // others.
        if (allPaused_) {
            frozen_.push_back(source);
        } else {
            alSourcePlay(source);
        }
    }
}

void AudioDevice::Stop(uint32_t source) {
    if (device_ && source) {
        std::erase(frozen_, source);
        alSourceStop(source);
    }
}

void AudioDevice::SetGain(uint32_t source, float gain) {
    if (device_ && source) {
        alSourcef(source, AL_GAIN, gain);
    }
}

void AudioDevice::SetLooping(uint32_t source, bool loop) {
    if (device_ && source) {
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioDevice::Seek(uint32_t source, float offset) {
    if (device_ && source) {
        alSourcef(source, AL_SEC_OFFSET, offset);
    }
}

void AudioDevice::PlayOneShot(uint32_t buffer, float gain) {
    if (!device_ || !buffer || allPaused_) {
        return;
    }
    // Reuses the first pooled source that is not playing and adds a new one only when all are busy
    // and there are fewer than 16.
    auto free = std::find_if(oneShots_.begin(), oneShots_.end(), [](uint32_t s) { return !Playing(s); });
    ALuint source = 0;
    if (free != oneShots_.end()) {
        source = *free;
    } else if (oneShots_.size() < kMaxOneShots) {
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            return;
        }
        oneShots_.push_back(source);
    } else {
        return;  // every pooled source is busy: the sound is dropped
    }
    Play(source, buffer, 0, false, gain);
}

void AudioDevice::SetListenerGain(float gain) {
    if (device_) {
        alListenerf(AL_GAIN, gain);
    }
}

void AudioDevice::PauseAll(bool paused) {
    allPaused_ = paused;
    if (!device_) {
        return;
    }
    if (paused) {
        for (uint32_t source : sources_) {
            // Only playing sources are noted, so one that was paused by itself or had ended stays
            // so when the others go on.
            if (Playing(source)) {
                alSourcePause(source);
                frozen_.push_back(source);
            }
        }
        // One-shots are stopped rather than frozen, so they do not come back after the pause;
        // their sources are free for reuse.
        for (uint32_t source : oneShots_) {
            alSourceStop(source);
        }
    } else {
        for (uint32_t source : frozen_) {
            // For a paused source, alSourcePlay continues from where it stood.
            alSourcePlay(source);
        }
        frozen_.clear();
    }
}

}  // namespace host::audio
