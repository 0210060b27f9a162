#include "host/desktop/tune_player.h"

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace host {
namespace {

constexpr int kBatchBytes = 176 * 1024;  // about a second of 44.1 kHz stereo
constexpr int kSampleBytes = 2;
constexpr int kSigned = 1;
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;

}  // namespace

/// Reads the clip's bytes where they lie. It does not move once open: the decoder points into itself.
struct TunePlayer::Decoder {
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    auto& decoder = *static_cast<Decoder*>(self);
    const std::string& bytes = decoder.clip->ogg;
    const std::size_t taken = std::min(size * count, bytes.size() - decoder.at);
    std::memcpy(into, bytes.data() + decoder.at, taken);
    decoder.at += taken;
    return size == 0 ? 0 : taken / size;
  }
  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& decoder = *static_cast<Decoder*>(self);
    const auto size = static_cast<ogg_int64_t>(decoder.clip->ogg.size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.at : size;
    if (from + offset < 0 || from + offset > size) return -1;
    decoder.at = static_cast<std::size_t>(from + offset);
    return 0;
  }
  static long Tell(void* self) { return static_cast<long>(static_cast<Decoder*>(self)->at); }

  ~Decoder() {
    if (stream) SDL_FreeAudioStream(stream);
    if (open) ov_clear(&file);
  }

  engine::AudioClipPtr clip;
  std::size_t at = 0;
  OggVorbis_File file{};
  bool open = false;
  /// From the tune's own rate and channels to the device's; null when they are the device's already.
  SDL_AudioStream* stream = nullptr;
  /// The batch decoded last, of which `next` on is not yet in the stream. It keeps its size, so that no
  /// allocation comes and goes with the batches.
  std::vector<char> batch = std::vector<char>(kBatchBytes);
  std::size_t filled = 0, next = 0;
};

TunePlayer::TunePlayer(int rate, SDL_AudioFormat format, int channels)
    : rate_(rate), format_(format), channels_(channels) {}

TunePlayer::~TunePlayer() = default;

bool TunePlayer::Play(engine::AudioClipPtr clip) {
  auto decoder = std::make_unique<Decoder>();
  decoder->clip = std::move(clip);
  const ov_callbacks reader{Decoder::Read, Decoder::Seek, nullptr, Decoder::Tell};
  decoder->open = ov_open_callbacks(decoder.get(), &decoder->file, nullptr, 0, reader) == 0;
  if (!decoder->open) return SDL_SetError("not an Ogg Vorbis stream"), false;
  const vorbis_info* info = ov_info(&decoder->file, -1);
  if (info->rate != rate_ || info->channels != channels_ || format_ != AUDIO_S16SYS) {
    decoder->stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                           format_, static_cast<Uint8>(channels_), rate_);
    if (!decoder->stream) return false;
  }
  const std::lock_guard guard(lock_);
  decoder_ = std::move(decoder);
  return true;
}

void TunePlayer::Stop() {
  std::unique_ptr<Decoder> ended;
  const std::lock_guard guard(lock_);
  ended = std::move(decoder_);
}

void TunePlayer::SetHeld(bool held) {
  const std::lock_guard guard(lock_);
  held_ = held;
}

void TunePlayer::SetLevel(int level) {
  const std::lock_guard guard(lock_);
  level_ = std::clamp(level, 0, MIX_MAX_VOLUME);
}

bool TunePlayer::IsPlaying() const {
  const std::lock_guard guard(lock_);
  return decoder_ != nullptr;
}

bool TunePlayer::IsHeld() const {
  const std::lock_guard guard(lock_);
  return held_;
}

int TunePlayer::Level() const {
  const std::lock_guard guard(lock_);
  return level_;
}

void TunePlayer::MixInto(Uint8* out, int length) {
  const std::lock_guard guard(lock_);
  if (!decoder_ || held_) return;
  Decoder& decoder = *decoder_;
  if (!decoder.stream) {
    for (int done = 0; done < length;) {
      if (decoder.next == decoder.filled && !DecodeBatch()) return decoder_.reset();  // a damaged tune ends
      const int piece = std::min(length - done, static_cast<int>(decoder.filled - decoder.next));
      SDL_MixAudioFormat(out + done, reinterpret_cast<const Uint8*>(decoder.batch.data() + decoder.next),
                         format_, static_cast<Uint32>(piece), level_);
      decoder.next += static_cast<std::size_t>(piece);
      done += piece;
    }
    return;
  }
  // The stream is fed no more than the device asks for, so that it holds only a buffer or two.
  while (SDL_AudioStreamAvailable(decoder.stream) < length) {
    if (decoder.next == decoder.filled && !DecodeBatch()) return decoder_.reset();
    const std::size_t piece = std::min(static_cast<std::size_t>(length), decoder.filled - decoder.next);
    if (SDL_AudioStreamPut(decoder.stream, decoder.batch.data() + decoder.next, static_cast<int>(piece)) != 0)
      return decoder_.reset();
    decoder.next += piece;
  }
  mixed_.resize(static_cast<std::size_t>(length));
  SDL_AudioStreamGet(decoder_->stream, mixed_.data(), length);
  SDL_MixAudioFormat(out, mixed_.data(), format_, static_cast<Uint32>(length), level_);
}

void SDLCALL TunePlayer::Mix(void* player, Uint8* out, int length) {
  static_cast<TunePlayer*>(player)->MixInto(out, length);
}

bool TunePlayer::DecodeBatch() {
  Decoder& decoder = *decoder_;
  constexpr std::size_t kLargestCall = 4096;  // one call gives at most one packet's sound
  decoder.filled = decoder.next = 0;
  std::size_t decodedAtLoop = kBatchBytes;
  while (decoder.filled + kLargestCall <= decoder.batch.size()) {
    int link = 0;
    const long got = ov_read(&decoder.file, decoder.batch.data() + decoder.filled, kLargestCall, kBigEndian,
                             kSampleBytes, kSigned, &link);
    if (got == OV_HOLE) continue;  // a gap in the data, which the decoder has stepped over
    if (got < 0) return false;
    if (got == 0) {
      // A whole round that gave no sound.
      if (std::exchange(decodedAtLoop, decoder.filled) == decoder.filled) return false;
      if (ov_pcm_seek(&decoder.file, 0) != 0) return false;
      continue;
    }
    decoder.filled += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace host
