/*
 * Turns a WAV or Ogg Vorbis file held in memory into the mixer's samples, or only measures how
 * long it lasts. The first four bytes choose the reader. That reader fills a `Pcm` in the file's
 * own channel count and rate, and `ToMixerFormat` then converts it in one pass. Failures travel
 * back as false with a reason in `error`, which `Decode` turns into an empty result. All state is
 * local to a call.
 */
#include "engine/audio/ClipDecoder.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::audio {
namespace {

// The rates a sound file can sensibly have.
constexpr long kMinRate = 1000;
constexpr long kMaxRate = 384000;

// Samples in some format, channel count and rate, before they are brought to the mixer's.
struct Pcm {
  // The default is what `DecodeVorbis` asks libvorbisfile for, so only `DecodeWave` sets it.
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 0;
  int rate = 0;
  std::vector<std::uint8_t> bytes;
};

// The most bytes kMaxSeconds of `pcm`'s samples take.
std::size_t MaxBytes(const Pcm& pcm) {
  // Seconds times rate gives frames, then channels and bytes per sample scale them: 16-bit stereo
  // at 44100 Hz gives 600 * 44100 * 2 * 2 = 105,840,000 bytes. Channels and rate must be filled in
  // first.
  return static_cast<std::size_t>(ClipDecoder::kMaxSeconds * pcm.rate) * static_cast<std::size_t>(pcm.channels) *
         static_cast<std::size_t>(SDL_AUDIO_BITSIZE(pcm.format) / 8);
}

std::string TooLong() {
  return "the clip is longer than " + std::to_string(static_cast<int>(ClipDecoder::kMaxSeconds)) + " seconds";
}

// libvorbisfile reads the clip from memory through these.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;

  // Follows fread: it returns whole items, fewer near the end and 0 once nothing is left. With 10
  // bytes left, a request for 4096 items of size 1 gets 10.
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    auto& r = *static_cast<MemoryReader*>(self);
    const std::size_t n = size == 0 ? 0 : std::min(count, (r.bytes.size() - r.at) / size);
    std::memcpy(into, r.bytes.data() + r.at, n * size);
    r.at += n * size;
    return n;
  }
  // A target outside the bytes returns -1 and leaves the position alone. The end itself is
  // allowed, since libvorbisfile seeks there to learn the stream's length.
  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<MemoryReader*>(self);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r.at)
                                                                         : static_cast<ogg_int64_t>(r.bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r.bytes.size())) return -1;
    r.at = static_cast<std::size_t>(to);
    return 0;
  }
  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryReader*>(self)->at); }
};

// An Ogg Vorbis stream opened over `reader`'s bytes, closed when it goes.
class VorbisFile {
 public:
  // The library keeps the reader's address, so the reader must outlive this object and stay where
  // it is; callers declare it first. There is no close callback because the bytes belong to the
  // caller.
  explicit VorbisFile(MemoryReader& reader) {
    const ov_callbacks callbacks{&MemoryReader::Read, &MemoryReader::Seek, nullptr, &MemoryReader::Tell};
    open_ = ov_open_callbacks(&reader, &file_, nullptr, 0, callbacks) == 0;
  }
  ~VorbisFile() {
    // After a failed open libvorbisfile has already cleaned up, so only an opened stream is
    // cleared.
    if (open_) ov_clear(&file_);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  bool IsOpen() const { return open_; }
  OggVorbis_File* Get() { return &file_; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
};

bool DecodeVorbis(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error) {
  MemoryReader reader{bytes};
  VorbisFile file(reader);
  if (!file.IsOpen()) {
    error = "not an Ogg Vorbis stream";
    return false;
  }
  const vorbis_info* info = ov_info(file.Get(), -1);
  if (!info || info->channels < 1 || info->rate < 1) {
    error = "the Ogg Vorbis stream has no channels";
    return false;
  }
  if (info->rate < kMinRate || info->rate > kMaxRate) {
    error = "the Ogg Vorbis stream's rate " + std::to_string(info->rate) + " Hz is not a sound's";
    return false;
  }
  pcm.channels = info->channels;
  pcm.rate = static_cast<int>(info->rate);
  // Computed only now because it depends on the channels and rate just stored.
  const std::size_t maxBytes = MaxBytes(pcm);
  int section = -1;
  char buffer[16384];
  while (true) {
    int now = 0;
    // The last arguments ask for the machine's byte order, 2-byte words and signed values, which
    // together are AUDIO_S16SYS, the format `pcm` already carries. `now` receives the index of the
    // logical stream the data came from.
    const long got = ov_read(file.Get(), buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &now);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder goes on after it
    if (got < 0) {
      error = "the Ogg Vorbis stream is damaged";
      return false;
    }
    // A chained stream may go on in another format, which one conversion cannot follow.
    if (now != section && section != -1) {
      const vorbis_info* next = ov_info(file.Get(), now);
      if (!next || next->channels != pcm.channels || next->rate != pcm.rate) {
        error = "the Ogg Vorbis stream changes its channels or rate midway";
        return false;
      }
    }
    section = now;
    pcm.bytes.insert(pcm.bytes.end(), buffer, buffer + got);
    // Checked after each piece, so a stream that is too long stops the loop at most one buffer
    // past the limit instead of being decoded whole.
    if (pcm.bytes.size() > maxBytes) {
      error = TooLong();
      return false;
    }
  }
  return true;
}

bool DecodeWave(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error) {
  SDL_AudioSpec wavSpec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the stream it reads from, even when loading fails.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wavSpec, &buffer, &length)) {
    error = SDL_GetError();
    return false;
  }
  pcm.format = wavSpec.format;
  pcm.channels = wavSpec.channels;
  pcm.rate = wavSpec.freq;
  // Copied so that SDL's buffer can be freed before the checks below, whose early returns then
  // have nothing to release.
  pcm.bytes.assign(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  if (pcm.rate < kMinRate || pcm.rate > kMaxRate) {
    error = "the WAV file's rate " + std::to_string(pcm.rate) + " Hz is not a sound's";
    return false;
  }
  if (pcm.bytes.size() > MaxBytes(pcm)) {
    error = TooLong();
    return false;
  }
  return true;
}

// `pcm` in the mixer's format, through SDL's converter (the whole clip at once, so no samples
// stay behind in a resampler) when it is in another.
bool ToMixerFormat(Pcm& pcm, std::vector<std::int16_t>& samples, std::string& error) {
  SDL_AudioCVT cvt;
  // Returns 0 when the samples are already in the mixer's format, in which case the bytes are
  // copied out below unchanged, and a negative number when SDL has no conversion.
  const int needed = SDL_BuildAudioCVT(&cvt, pcm.format, static_cast<Uint8>(pcm.channels), pcm.rate, AUDIO_S16SYS,
                                       AudioClip::kChannels, AudioClip::kRate);
  if (needed < 0) {
    error = std::string("cannot convert its samples: ") + SDL_GetError();
    return false;
  }
  if (needed > 0) {
    const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(pcm.format) / 8 * pcm.channels);
    // Cuts a partial frame off the end, as SDL converts whole frames: with 16-bit stereo a frame
    // is 4 bytes, so 10 bytes become 8.
    cvt.len = static_cast<int>(pcm.bytes.size() / frame * frame);
    // SDL converts in place and may need room to grow, up to `len_mult` times the input. `buf` is
    // taken after the resize because resizing can move the bytes.
    pcm.bytes.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = pcm.bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      error = std::string("cannot convert its samples: ") + SDL_GetError();
      return false;
    }
    // `len_cvt` is the length really produced; the rest of the enlarged buffer is not sound.
    pcm.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
  }
  samples.resize(pcm.bytes.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), pcm.bytes.data(), samples.size() * sizeof(std::int16_t));
  return true;
}

// `magic` must have four characters; shorter files match nothing.
bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

}  // namespace

std::optional<double> ClipDecoder::Seconds(std::span<const std::uint8_t> bytes) {
  double seconds = -1;
  if (StartsWith(bytes, "OggS")) {
    MemoryReader reader{bytes};
    VorbisFile file(reader);
    // libvorbisfile answers with a negative code when it cannot tell, which ends as nothing below.
    if (file.IsOpen()) seconds = ov_time_total(file.Get(), -1);
  } else if (StartsWith(bytes, "RIFF")) {
    Pcm pcm;
    std::string error;
    // Bytes are divided by sample size, channels and rate: 176,400 bytes of 16-bit stereo at 44100
    // Hz last 1 second. The reason for a failure is dropped.
    if (DecodeWave(bytes, pcm, error))
      seconds = static_cast<double>(pcm.bytes.size()) / (SDL_AUDIO_BITSIZE(pcm.format) / 8) / pcm.channels / pcm.rate;
  }
  // Written as a negation so that NaN, which fails every comparison, also gives nothing.
  if (!(seconds >= 0)) return std::nullopt;
  return seconds;
}

std::optional<std::vector<std::int16_t>> ClipDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
  Pcm pcm;
  bool read = false;
  if (StartsWith(bytes, "OggS")) {
    read = DecodeVorbis(bytes, pcm, error);
  } else if (StartsWith(bytes, "RIFF")) {
    read = DecodeWave(bytes, pcm, error);
  } else {
    error = "neither a WAV nor an Ogg Vorbis file";
  }
  if (!read) return std::nullopt;
  std::vector<std::int16_t> samples;
  if (!ToMixerFormat(pcm, samples, error)) return std::nullopt;
  return samples;
}

}  // namespace engine::audio
