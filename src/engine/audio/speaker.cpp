/*
 * Plays Ogg Vorbis clips through OpenAL. Each Stream has one OpenAL source and eight buffers,
 * which Update takes back once they are heard, fills from the decoder and queues again. OpenAL
 * calls act on the current context, which Device sets when it starts and clears when it ends, so a
 * stream needs its speaker alive as long as it has a source.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/quiet_terminal.h"

namespace kk::audio {
namespace {

// Together three quarters of a second, which outlasts the load of a scene.
constexpr int kChunks = 8;
// At 44100 frames a second a chunk lasts about 0.093 seconds, and eight of them 0.74.
constexpr int kChunkFrames = 4096;
constexpr int kMaxChannels = 2;

}  // namespace

struct Speaker::Device {
  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;

  static std::shared_ptr<Speaker> Start(ALCdevice* handle, const ALCint* attributes) {
    if (!handle) return nullptr;
    // Owns the handle from here on, so a return without a context still closes the device.
    auto device = std::make_unique<Device>();
    device->handle = handle;
    device->context = alcCreateContext(handle, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    return std::make_shared<Speaker>(std::move(device));
  }

  ~Device() {
    // The order matters: a context should not be current when it is destroyed, and OpenAL does not
    // close a device that still has one.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(handle);
  }
};

Speaker::Speaker(std::unique_ptr<Device> device) : device_(std::move(device)) {}
// Defaulted here because unique_ptr can delete a Device only where the type is complete.
Speaker::~Speaker() = default;

std::shared_ptr<Speaker> Speaker::Open() {
  const QuietTerminal quiet;
  return Device::Start(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<Speaker> Speaker::OpenLoopback() {
  // Pairs of a name and a value, ended by 0. Capture relies on mono floats.
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_MONO_SOFT,  //
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,  //
                           ALC_FREQUENCY,
                           kLoopbackRate,
                           0};
  const QuietTerminal quiet;
  return Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::vector<float> Speaker::Capture(int count) {
  std::vector<float> samples(count);
  // OpenAL counts in frames. In mono a frame is one sample, so `count` fits both, and 44100 make
  // one second.
  alcRenderSamplesSOFT(device_->handle, samples.data(), count);
  return samples;
}

struct Stream::State {
  std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> decoder{nullptr, stb_vorbis_close};
  int channels = 0, rate = 0;
  ALuint source = 0;
  std::array<ALuint, kChunks> buffers{};
  std::vector<ALuint> spare;  // the buffers that are not queued

  ~State() {
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    if (source) alDeleteSources(1, &source);
    // alGenBuffers makes all of the buffers or none, so the first one speaks for the rest.
    if (buffers.front()) alDeleteBuffers(kChunks, buffers.data());
  }

  void Open(const ClipData& clip, float fromSeconds) {
    decoder.reset(stb_vorbis_open_filename(clip.file.c_str(), nullptr, nullptr));
    if (!decoder) Fail("{} is no Ogg Vorbis file", clip.file);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    channels = std::min(info.channels, kMaxChannels);
    rate = static_cast<int>(info.sample_rate);
    // The decoder seeks by frames: 1.5 seconds at a rate of 44100 is frame 66150.
    if (fromSeconds > 0) stb_vorbis_seek(decoder.get(), static_cast<unsigned>(fromSeconds * rate));

    // Clears an error left by some earlier call, so that the check below sees only these two.
    alGetError();
    alGenSources(1, &source);
    alGenBuffers(kChunks, buffers.data());
    if (alGetError() != AL_NO_ERROR) Fail("too many sounds at once");
    // All buffers begin as spare, so the first Refill fills as many as the clip has sound for.
    spare.assign(buffers.begin(), buffers.end());
  }

  ALint Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
  }

  // Fills a chunk as far as the clip goes, and returns the number of samples.
  int Decode(short* chunk, bool loops) {
    const int wanted = kChunkFrames * channels;
    int count = 0;
    bool rewound = false;  // An empty clip must not loop for ever.
    while (count < wanted) {
      const int frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), channels,
                                                                  chunk + count, wanted - count);
      // No frames means the end of the clip. A loop then rewinds and tries once more: with 3000
      // mono frames, a chunk gets 3000, then none, then the first 1096 again.
      if (frames == 0 && (!loops || rewound)) break;
      rewound = frames == 0;
      if (rewound) stb_vorbis_seek_start(decoder.get());
      count += frames * channels;
    }
    return count;
  }

  void Refill(bool loops) {
    for (int heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
      // OpenAL writes the name of the oldest heard buffer into the new element of `spare`.
      alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    }
    short chunk[kChunkFrames * kMaxChannels];
    while (!spare.empty()) {
      const int count = Decode(chunk, loops);
      // At the clip's end the buffer stays in `spare`. Once all eight are there, Update knows that
      // nothing is left to hear.
      if (count == 0) return;
      alBufferData(spare.back(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, chunk,
                   count * static_cast<int>(sizeof(short)), rate);
      alSourceQueueBuffers(source, 1, &spare.back());
      spare.pop_back();
    }
  }
};

Stream::Stream(std::shared_ptr<Speaker> speaker, const ClipData& clip, float fromSeconds)
    : speaker_(std::move(speaker)), state_(std::make_unique<State>()) {
  try {
    state_->Open(clip, fromSeconds);
  } catch (const Error& error) {
    log::Error("Cannot play '{}': {}", clip.name, error.what());
    // Frees whatever Open had got before it failed. The stream itself remains, so
    // AudioSource::Feed does not try to open the clip again in every frame.
    state_.reset();
  }
}

// Members are destroyed in reverse order, so state_ deletes its source and buffers while speaker_
// still keeps the context alive.
Stream::~Stream() = default;

bool Stream::Update(const Controls& controls) {
  if (!state_) return false;
  state_->Refill(controls.loops);
  if (state_->spare.size() == kChunks) return false;

  const ALuint source = state_->source;
  alSourcef(source, AL_GAIN, controls.gain);
  alSourcef(source, AL_PITCH, controls.pitch);
  // This also restarts a source that ran dry during a long frame.
  const bool playing = state_->Query(AL_SOURCE_STATE) == AL_PLAYING;
  // Both calls are made only on a change, because alSourcePlay on a source that is playing would
  // start it over.
  if (playing && controls.paused) alSourcePause(source);
  if (!playing && !controls.paused) alSourcePlay(source);
  return true;
}

}  // namespace kk::audio
