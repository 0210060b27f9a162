#include "sdk/promotion/picture_cache.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "core/files/file_util.h"
#include "core/threads/loom.h"
#include "core/threads/workers.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/net/web_request.h"
#include "engine/render/picture_size.h"
#include "engine/storage/files.h"
#include "engine/ui/rich_text.h"
#include "sdk/promotion/self_promotion.h"

namespace Z_SDK::PictureCache {
namespace {

constexpr Seconds kTimeOut = 30s;
/// Room for a picture of the most pixels allowed, even stored without compression, in its download and its
/// cached file alike.
constexpr std::int64_t kMaxPictureBytes = std::int64_t{32} << 20;

/// Two running hashes take the UTF-16 code units in turn.
std::int32_t HashOf(const std::string& url) {
  std::uint32_t hashes[2] = {5381, 5381};
  int turn = 0;
  const auto add = [&](std::uint32_t unit) {
    hashes[turn] = (hashes[turn] * 33) ^ unit;
    turn = 1 - turn;
  };
  for (const Character& character : VisibleCharacters(url, false)) {
    if (character.code <= 0xFFFF) {
      add(character.code);
    } else {
      add(0xD800 + ((character.code - 0x10000) >> 10));
      add(0xDC00 + (character.code & 0x3FF));
    }
  }
  return static_cast<std::int32_t>(hashes[0] + hashes[1] * 1566083941u);
}

/// Pictures that were refused in this run, which are not asked for again.
using Refused = std::set<std::string>;

/// What the main thread hands a worker.
struct Job {
  std::string url;
  std::filesystem::path file;
  std::int64_t maxPixels = 0;
  /// None to read the file instead, which then stays as it is.
  std::optional<std::string> downloaded;
};

/// What the worker hands back.
struct Outcome {
  bool refused = false;
  Pixels picture;
};

std::string Refusal(const std::string& bytes, std::int64_t maxPixels) {
  const std::optional<PictureSize> size = ReadPictureSize(bytes);
  if (!size) return "it is no PNG or JPEG picture";
  if (!size->FitsWithin(maxPixels)) {
    return fmt::format("it declares {}x{} pixels, more than the {} allowed", size->width, size->height,
                       maxPixels);
  }
  return "it does not decode";
}

/// The cached file's bytes; none for one too large to be a picture that is allowed, or unreadable.
std::optional<std::string> ReadCached(const std::filesystem::path& file) {
  try {
    return engine::ReadFileUpTo(file, kMaxPictureBytes);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Outcome Decode(const Job& job) {
  Outcome outcome;
  const std::optional<std::string> bytes = job.downloaded ? job.downloaded : ReadCached(job.file);
  if (bytes) outcome.picture = DecodePicture(*bytes, job.maxPixels);
  if (outcome.picture.rgba.empty()) {
    outcome.refused = true;
    const std::string reason = bytes
                                   ? Refusal(*bytes, job.maxPixels)
                                   : fmt::format("its file cannot be read within {} bytes", kMaxPictureBytes);
    LogWarning(fmt::format("The promotion's picture {} was refused: {}", job.url, reason));
  } else if (job.downloaded && !Workers::IsStopping()) {
    const std::string png = EncodePng(outcome.picture);
    // Two fetches of one address can overlap, and must not write its draft at once.
    static std::mutex writing;
    const std::scoped_lock lock(writing);
    FileUtil::WriteFileToByte(job.file.string(), png);
  }
  return outcome;
}

/// The picture, downloaded unless its file exists; `show` may be empty.
Routine Obtain(const Object&, std::string url, std::function<void(Pixels)> show) {
  if (RunLocal<Refused>().contains(url)) co_return;
  Job job{url, FileOf(url), SelfPromotion::Load().maxPicturePixels};
  if (!std::filesystem::exists(job.file)) {
    WebRequest request(HttpRequest{
        .url = url, .timeOut = kTimeOut, .maxAnswerBytes = kMaxPictureBytes, .service = "promotion picture"});
    while (!request.IsDone()) co_await NextFrame();
    if (!request.response().ok()) {
      LogError(request.response().error);
      co_return;
    }
    job.downloaded = request.response().body;
  } else if (!show) {
    co_return;
  }
  // On a worker, so that a large picture never holds up a frame. The outcome comes back through the main
  // thread's queue, where nobody takes it once this routine has ended with its owner.
  Loom::Initialize();
  const auto waiting = std::make_shared<std::optional<Outcome>>();
  Workers::Start([job = std::move(job), waiting = std::weak_ptr(waiting)](std::stop_token) {
    auto outcome = std::make_shared<Outcome>(Decode(job));
    Loom::QueueOnMainThread([waiting, outcome] {
      if (const auto slot = waiting.lock()) *slot = std::move(*outcome);
    });
  });
  const Until decoded{[waiting] { return waiting->has_value(); }};
  co_await decoded;
  if ((*waiting)->refused) {
    RunLocal<Refused>().insert(url);
  } else if (show) {
    show(std::move((*waiting)->picture));
  }
}

}  // namespace

std::string FileOf(const std::string& url) {
  return FileUtil::PersistentDataPath() + "/" + std::to_string(HashOf(url)) + ".png";
}

Routine Fetch(const Object& owner, std::string url) { return Obtain(owner, std::move(url), nullptr); }

Routine Load(const Object& owner, std::string url, std::function<void(Pixels)> show) {
  return Obtain(owner, std::move(url), std::move(show));
}

}  // namespace Z_SDK::PictureCache
