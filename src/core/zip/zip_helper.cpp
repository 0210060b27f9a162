/*
 * Turns requests to pack or unpack into jobs that own their arguments, and runs them on a worker
 * or on the calling thread. `_UnZip` and `_ZipFile` do the work, turn a `std::exception` into a
 * failed result and log it, except for unpacking errors while the application quits. The callback
 * then goes to the main thread's queue, or is called at once for `UnZip`.
 */
#include "core/zip/zip_helper.h"

#include <utility>

#include "core/log/log.h"
#include "core/threads/loom.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/workers.h"
#include "core/zip/archive.h"

namespace Z_SDK::ZipHelper {
namespace {

/// The callback goes to the main thread whole, so that what it holds is also released there.
template <class Callback, class... Results>
Action Delivery(Callback& callBack, Results... results) {
  // Emptying the job's own callback matters: a copy left there would be destroyed with the job, on
  // the worker. The results are copied in, as the job is gone when the queue gets here.
  return [callBack = std::exchange(callBack, nullptr), results...] {
    if (callBack) callBack(results...);
  };
}

}  // namespace

void Logs(std::string_view message) { Log::w("ZipHelper", message); }

void AsyncUnZip(std::filesystem::path zipPath, std::filesystem::path targetDir, UnZipCallback callBack,
                std::string filterFileName) {
  MainThreadDispatcher::EnsureDispatcherComponentExists();
  UnZipJob job{std::move(zipPath), std::move(targetDir), std::move(callBack), std::move(filterFileName)};
  // Loaded here, before the job changes threads, because `Load` is for the main thread only.
  job.limits = UnpackLimits::Load();
  Loom::RunAsync([job = std::move(job)]() mutable { AsyncStart(std::move(job)); });
}

void AsyncStart(UnZipJob job) {
  Logs("===开始异步解压!");
  Workers::Start([job = std::move(job)](std::stop_token) mutable { _UnZip(std::move(job)); });
}

void UnZip(std::filesystem::path zipPath, std::filesystem::path targetDir, UnZipCallback callBack) {
  Logs("===开始主线程解压!");
  _UnZip({std::move(zipPath),
          std::move(targetDir),
          std::move(callBack),
          {},
          /*IsMainUnZip=*/true,
          /*OverWrite=*/true,
          UnpackLimits::Load()});
}

void AsyncZip(std::filesystem::path dirPath, std::filesystem::path zipFilePath, ZipCallback callBack,
              std::vector<std::string> excForder) {
  MainThreadDispatcher::EnsureDispatcherComponentExists();
  Loom::Initialize();
  AsyncZipStart({std::move(dirPath), std::move(zipFilePath), std::move(callBack), std::move(excForder)});
}

void AsyncZipStart(ZipJob job) {
  Workers::Start([job = std::move(job)](std::stop_token) mutable {
    Logs("===开始异步压缩!");
    _ZipFile(std::move(job));
  });
}

int _UnZip(UnZipJob job) {
  bool ok = true;
  std::string message;
  try {
    UnpackArchive(job.m_UnZipFile, job.m_TargetDirectory, job._filterFileName, job.OverWrite, job.limits);
  } catch (const std::exception& error) {
    ok = false;
    message = error.what();
    if (!Workers::IsStopping()) Log::e("===解压错误:" + Log::OneLine(message));
  }
  Action delivery = Delivery(job.m_CallBack, ok, message);
  // This is outside the `try`, so an exception from a callback that is called at once reaches the
  // caller of `UnZip` and is not reported as an unpacking error.
  job.IsMainUnZip ? delivery() : MainThreadDispatcher::Enqueue(std::move(delivery));
  return ok ? 0 : 1;
}

bool _ZipFile(ZipJob job) {
  // Drops a trailing slash: both "saves" and "saves/" become "saves", so that the default archive
  // below is "saves.zip" and not "saves/.zip". An empty path stays empty and is refused next.
  const std::filesystem::path folder = (job.m_ZipFile / "").parent_path();
  if (std::error_code unreadable; !is_directory(folder, unreadable)) {
    Logs(folder.empty() ? "===要压缩的文件夹不能为空！" : "===要压缩的文件夹不存在！");
    Loom::QueueOnMainThread(Delivery(job.m_ZipCallBack, false));
    return false;
  }
  if (job.m_ZipFilePath.empty()) job.m_ZipFilePath = folder.string() + ".zip";
  bool ok = true;
  try {
    PackFolder(folder, job.m_ZipFilePath, job.m_excForder);
  } catch (const std::exception& error) {
    ok = false;
    Logs(error.what());
  }
  MainThreadDispatcher::Enqueue(Delivery(job.m_ZipCallBack, ok));
  return ok;
}

}  // namespace Z_SDK::ZipHelper
