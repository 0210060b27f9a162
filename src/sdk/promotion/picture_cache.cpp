#include "sdk/promotion/picture_cache.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>

#include "core/files/file_util.h"
#include "core/threads/loom.h"
#include "core/threads/workers.h"
#include "core/timers/sdk_delay_call_action.h"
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

/// A picture on its way, shared by the routines that want it, so that it is downloaded and decoded once. When
/// the last of them has ended with its owner, its download is dropped and its decoding stopped.
struct Pending {
  Pending() = default;
  Pending(const Pending&) = delete;
  Pending& operator=(const Pending&) = delete;
  ~Pending() { stop.request_stop(); }

  std::optional<Outcome> outcome;
  /// Once a routine that shows the picture waits for it, a fetch leaves the picture to that one.
  bool shown = false;
  std::stop_source stop;
};

/// By address.
using InFlight = std::map<std::string, std::weak_ptr<Pending>>;

std::string Refusal(const std::string& bytes, std::int64_t maxPixels) {
  const std::optional<PictureSize> size = ReadPictureSize(bytes);
  if (!size) return "it is no PNG or JPEG picture";
  if (!size->FitsWithin(maxPixels)) {
    return fmt::format("it declares {}x{} pixels, more than the {} allowed", size->width, size->height,
                       maxPixels);
  }
  if (const std::int64_t scans = CountJpegScans(bytes); scans > Pixels::kMostScans)
    return fmt::format("it holds {} scans, more than the {} allowed", scans, Pixels::kMostScans);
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

/// None once `stop` is requested.
std::optional<Outcome> Decode(const Job& job, const std::stop_token& stop) {
  Outcome outcome;
  const std::optional<std::string> bytes = job.downloaded ? job.downloaded : ReadCached(job.file);
  if (bytes) outcome.picture = DecodePicture(*bytes, job.maxPixels, stop);
  if (stop.stop_requested()) {
    LogInfo(fmt::format("The decoding of the promotion's picture {} was stopped", job.url));
    return std::nullopt;
  }
  if (outcome.picture.rgba.empty()) {
    outcome.refused = true;
    const std::string reason = bytes
                                   ? Refusal(*bytes, job.maxPixels)
                                   : fmt::format("its file cannot be read within {} bytes", kMaxPictureBytes);
    LogWarning(fmt::format("The promotion's picture {} was refused: {}", job.url, reason));
  } else if (job.downloaded) {
    const std::string png = EncodePng(outcome.picture);
    if (stop.stop_requested()) return std::nullopt;
    // Two fetches of one address can overlap, and must not write its draft at once.
    static std::mutex writing;
    const std::scoped_lock lock(writing);
    FileUtil::WriteFileToByte(job.file.string(), png);
  }
  return outcome;
}

/// On the main thread.
void Conclude(const std::string& url, const std::weak_ptr<Pending>& pending, Outcome outcome) {
  if (outcome.refused) RunLocal<Refused>().insert(url);
  if (const auto waiting = pending.lock()) waiting->outcome = std::move(outcome);
}

/// Downloads the picture unless its file exists, and has it decoded on a worker, so that a large picture
/// never holds up a frame. Its owner lasts the run: it is the routines that wait that keep it going.
Routine Obtain(const Object&, std::string url, std::weak_ptr<Pending> pending) {
  Job job{url, FileOf(url), SelfPromotion::Load().maxPicturePixels};
  if (!std::filesystem::exists(job.file)) {
    WebRequest request(HttpRequest{
        .url = url, .timeOut = kTimeOut, .maxAnswerBytes = kMaxPictureBytes, .service = "promotion picture"});
    const Until answered{[&] { return pending.expired() || request.IsDone(); }};
    co_await answered;
    if (pending.expired()) co_return;
    if (!request.response().ok()) {
      LogError(request.response().error);
      co_return Conclude(url, pending, {});
    }
    job.downloaded = request.response().body;
  }
  const std::shared_ptr<Pending> wanted = pending.lock();
  if (!wanted) co_return;
  // The outcome comes back through the main thread's queue.
  Loom::Initialize();
  Workers::Start([job = std::move(job), pending, unwanted = wanted->stop.get_token()](std::stop_token quit) {
    std::stop_source stop;
    const std::stop_callback onQuit(quit, [&] { stop.request_stop(); });
    const std::stop_callback onUnwanted(unwanted, [&] { stop.request_stop(); });
    if (auto outcome = Decode(job, stop.get_token())) {
      Loom::QueueOnMainThread(
          [url = job.url, pending, outcome = std::make_shared<Outcome>(std::move(*outcome))] {
            Conclude(url, pending, std::move(*outcome));
          });
    }
  });
}

/// The picture, downloaded unless its file exists; `show` may be empty.
Routine Await(const Object&, std::string url, std::function<void(Pixels)> show) {
  if (RunLocal<Refused>().contains(url)) co_return;
  std::weak_ptr<Pending>& entry = RunLocal<InFlight>()[url];
  std::shared_ptr<Pending> pending = entry.lock();
  if (!pending) {
    if (!show && std::filesystem::exists(FileOf(url))) co_return;
    pending = std::make_shared<Pending>();
    entry = pending;
    Obtain(Z_SDK::DelayCallAction::Instance(), url, pending);
  }
  if (show) pending->shown = true;
  const Until over{[&] { return pending->outcome || (!show && pending->shown); }};
  co_await over;
  if (show && pending->outcome && !pending->outcome->picture.rgba.empty()) show(pending->outcome->picture);
}

}  // namespace

std::string FileOf(const std::string& url) {
  return FileUtil::PersistentDataPath() + "/" + std::to_string(HashOf(url)) + ".png";
}

Routine Fetch(const Object& owner, std::string url) { return Await(owner, std::move(url), nullptr); }

Routine Load(const Object& owner, std::string url, std::function<void(Pixels)> show) {
  return Await(owner, std::move(url), std::move(show));
}

}  // namespace Z_SDK::PictureCache
