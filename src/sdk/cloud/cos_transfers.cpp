/*
 * Carries out head, get and put requests in two stages: it obtains a temporary key, then sends the
 * request through a client built from it. WithKey joins the stages and answers by itself when no
 * key comes. The client's outcome, a result or one of two exceptions, is passed to the main
 * thread, where a handler logs it and turns it into the CosRet or CosHeadRet that the caller gets.
 * An upload reads its file only in the second stage, so the file has to last until then.
 */
#include "sdk/cloud/cos_transfers.h"

#include <fmt/core.h>

#include <utility>

#include "core/log/log.h"
#include "core/text/conversions.h"
#include "core/threads/loom.h"
#include "core/tools/device_tools.h"
#include "core/user/user_data.h"
#include "core/zip/archive.h"
#include "engine/base/log.h"
#include "engine/net/http_message.h"
#include "sdk/cloud/cos_analytics.h"
#include "sdk/cloud/cos_const.h"
#include "sdk/cloud/cos_tips.h"
#include "sdk/cloud/cos_token.h"
#include "sdk/cloud/cos_xml_factory.h"
#include "sdk/cloud/cos_zip_util.h"
#include "sdk/cloud/save_paths.h"
#include "sdk/cloud/upload_copy.h"

namespace Z_SDK {
namespace {

constexpr const char* kNoToken = "GetToken fail";

// Passes the result on by reference, so a CosHeadRet given to a CosCallback keeps its own IsSuc.
// An empty callback is skipped.
template <class Callback, class Result>
void Tell(const Callback& callback, const Result& result) {
  if (callback) callback(result);
}

template <class Failure>
std::string Describe(const Failure& failure) {
  return fmt::format("code:{}  msg:{}", failure.errorCode, failure.message);
}

/// Obtains the key and goes on with `send`.
template <class Callback, class Result>
void WithKey(const CosArgs& request, const std::string& right, Callback callback, Result withoutKey,
             void (*send)(const CosXml&, const CosArgs&, Callback)) {
  // Captures by value, because the answer may come after WithKey has returned. The args pointer is
  // good only during this call, so send must copy whatever it needs later.
  CosToken::GetToken(request, right, [=](const CosArgs* args) {
    if (!args) return Tell(callback, withoutKey);
    CosTips::Instance().ShowLoading("", args->showLoading);
    send(CosXmlFactory::GetCosXml(*args), *args, callback);
  });
}

/// Hands the client's outcome to `handler` on the main thread. The handler goes there whole, so that what the
/// caller's callback holds is also released there.
template <class Handler>
CosXml::Callback OnMainThread(Handler handler) {
  Loom::Initialize();
  // The shared pointer keeps the callback copyable even if the handler is not. The first outcome
  // moves the handler on to the queue, so the callback can serve only one.
  return [held = std::make_shared<Handler>(std::move(handler))](const CosXml::Outcome& outcome) mutable {
    // The type held by the outcome picks the overload, which is why each handler below has one for
    // a result, one for a client exception and one for a server exception.
    Loom::QueueOnMainThread([held = std::move(held), outcome] { std::visit(*held, outcome); });
  };
}

/// An archive may be as large as a restore would unpack; the user record is a small text.
std::int64_t MaxDownloadBytes(CosArgs::Type type) {
  if (type == CosArgs::Type::User) return kSmallAnswerBytes;
  return static_cast<std::int64_t>(UnpackLimits::Load().Bytes());
}

CosXml::Progress ProgressLog(const char* tag) {
  return [tag](std::int64_t done, std::int64_t total) {
    // A total of 0 or less gives no percentage and would spoil the division. 512 of 2048 bytes
    // logs 25%, and 1 of 3 logs 33.33%.
    if (total > 0) Log::i(tag, fmt::format("progress = {:.4g}%", done * 100.0 / total));
  };
}

struct HeadHandler {
  CosHeadCallback headAction;

  void operator()(const CosResult& result) const {
    Log::i(result.IsSuccessful() ? "Async HeadObject OK " + result.httpMessage : "查询数据失败");
    // The default CosHeadRet means HasData. An unsuccessful result with status 404 becomes NoData,
    // and any other status becomes Error.
    Tell(headAction,
         result.IsSuccessful() ? CosHeadRet() : CosHeadRet(result.httpCode, 0, result.httpMessage));
  }
  void operator()(const CosClientException& failure) const {
    Log::e("Head Error clientEx", Describe(failure));
    CosAnalytics::CosExc("CosHead", Describe(failure));
    // Status 0 says that no HTTP answer came; the type is then Error and code is -1, while the
    // client's own code is kept in errorCode.
    Tell(headAction, CosHeadRet(0, failure.errorCode, failure.message));
  }
  void operator()(const CosServerException& failure) const {
    // A missing object is an ordinary answer to this query, so it is logged as information and
    // kept out of the analytics. The caller gets NoData, for which code is 0 but IsSuc is false.
    if (failure.statusCode == CosHeadRet::kNotFound) {
      LogInfo("未查询到数据");
    } else {
      Log::e("Head Error serverEx", Describe(failure));
      CosAnalytics::CosExc("CosHead", Describe(failure));
    }
    Tell(headAction, CosHeadRet(failure.statusCode, 0, failure.message));
  }
};

struct GetHandler {
  CosCallback getAction;

  void operator()(const CosResult& result) const {
    if (!result.IsSuccessful()) {
      LogInfo("未发现有可下载数据");
      return Tell(getAction, CosRet(result.httpCode, result.httpMessage));
    }
    Log::i("Async GetObject OK");
    Log::i("下载数据成功");
    Tell(getAction, CosRet());
  }
  void operator()(const CosClientException& failure) const {
    Log::i("GetData Error clientEx", Describe(failure));
    CosAnalytics::CosExc("CosGet", Describe(failure));
    Tell(getAction, CosRet(failure.errorCode, failure.message));
  }
  void operator()(const CosServerException& failure) const {
    Log::i("GetData Error serverEx", Describe(failure));
    CosAnalytics::CosExc("CosGet", Describe(failure));
    // The server's own code, if it is a number; but 0 would tell the caller that all went well.
    const int code = SceneExtensions::ToInt(failure.errorCode, -1);
    // A code that is text, such as NoSuchKey, does not parse, so with status 404 the caller gets
    // 404; a numeric code other than 0 and -1 is passed on as it is.
    Tell(getAction, CosRet(code == -1 || code == 0 ? failure.statusCode : code, failure.message));
  }
};

struct PutHandler {
  CosCallback putAction;
  std::string objectUrl;

  void operator()(const CosResult& result) const {
    if (!result.IsSuccessful()) {
      LogInfo("上传数据失败!");
      // With status 404 the code of a CosHeadRet is 0, and only its IsSuc tells the failure;
      // copied into a plain CosRet it would read as success.
      return Tell(putAction, CosHeadRet(result.httpCode, 0, result.httpMessage));
    }
    LogInfo("Async PutObject OK");
    LogInfo("上传数据成功");
    CosRet success;
    success.putFullUrl = objectUrl;
    Tell(putAction, success);
  }
  void operator()(const CosClientException& failure) const {
    Log::e("CosPutData Error clientEx", Describe(failure));
    CosAnalytics::CosExc("CosPut", Describe(failure));
    Tell(putAction, CosRet(failure.errorCode, failure.message));
  }
  void operator()(const CosServerException& failure) const {
    Log::e("CosPutData Error serverEx", Describe(failure));
    CosAnalytics::CosExc("CosPut", Describe(failure));
    Tell(putAction, CosRet(failure.statusCode, failure.message));
  }
};

}  // namespace

void CosHeadData::Head(const CosArgs& args, CosHeadCallback headAction) {
  // An empty right asks for download permission, which the query shares with GetData. Without a
  // key the status is 0, so the result is Error and not NoData: a failed key request must not look
  // like a missing save.
  WithKey(args, "", std::move(headAction), CosHeadRet(0, -1, kNoToken), Head_Editor);
}

void CosHeadData::Head_Editor(const CosXml& client, const CosArgs& args, CosHeadCallback headAction) {
  CosTips::Instance().ShowLoading("", args.showLoading);
  Log::i("开始查询数据");
  client.HeadObject(args.bucket, args.cosPath, OnMainThread(HeadHandler{std::move(headAction)}));
}

void CosGetData::GetData(const CosArgs& args, CosCallback getAction) {
  WithKey(args, "", std::move(getAction), CosRet(-1, kNoToken), GetData_Xml);
}

void CosGetData::GetData_Xml(const CosXml& client, const CosArgs& args, CosCallback getAction) {
  CosTips::Instance().ShowLoading("", args.showLoading);
  // Folder and name fall back separately; a request that sets neither is saved as cosdata.zip in
  // the get folder.
  const std::filesystem::path file =
      (args.savePathDir.empty() ? CosConst::downlocalDir() : args.savePathDir) /
      (args.savedFileName.empty() ? CosConst::localFileName : args.savedFileName);
  Log::i(fmt::format("开始下载数据:{},{} {}", args.bucket, args.cosPath, file.string()));
  client.GetObject(args.bucket, args.cosPath, file, MaxDownloadBytes(args.type), ProgressLog("CosGetData"),
                   OnMainThread(GetHandler{std::move(getAction)}));
}

void CosPutData::PutObject(const CosArgs& args, CosCallback putAction) {
  // The caller's request is const, and the user record needs its file path changed to the staged
  // copy.
  CosArgs upload = args;
  if (args.type == CosArgs::Type::User) {
    if (std::error_code missing; !exists(args.updateFilePath, missing)) {
      UserData::GetData().SetTkId(Tools::GetTkID());  // which saves the record
    }
    // A copy of its own, as for every upload, which goes once the upload has answered.
    try {
      const auto copy = std::make_shared<const CosZipUtil::Staging>(SavePaths::CloudUserRecordFolder(),
                                                                    args.updateFilePath.filename());
      UploadCopy::StageUserRecord(args.updateFilePath, copy->File());
      upload.updateFilePath = copy->File();
      // The wrapper's only task is to hold the copy: PutObject_Xml reads the file after the key
      // has come, long after this function has returned.
      putAction = [copy, putAction = std::move(putAction)](const CosRet& ret) { Tell(putAction, ret); };
    } catch (const std::filesystem::filesystem_error& error) {
      LogError(error.what());
      upload.updateFilePath.clear();  // fails as unreadable
    }
  }
  WithKey(upload, "put", std::move(putAction), CosRet(-1, kNoToken), PutObject_Xml);
}

void CosPutData::PutObject_Xml(const CosXml& client, const CosArgs& args, CosCallback putAction) {
  // Reads the whole file into memory and gives the bytes to the client, so the upload itself no
  // longer depends on the file.
  std::optional<std::string> bytes = FileUtil::ReadFileByPathToByte(args.updateFilePath);
  if (!bytes) {
    const CosRet unreadable(-1, "CosPutData Data is NULL");
    Log::e(unreadable.msg);
    // Answers directly, without OnMainThread, since the key exchange already calls back on the
    // main thread.
    return Tell(putAction, unreadable);
  }
  Log::i(fmt::format("开始上传数据:{},{},{}", args.bucket, args.cosPath, args.updateFilePath.string()));
  // The object's address is worked out now and stored in the handler, which has no client to ask
  // when the upload succeeds.
  client.PutObject(
      args.bucket, args.cosPath, std::move(*bytes), ProgressLog("CosPutData"),
      OnMainThread(PutHandler{std::move(putAction), client.ObjectUrl(args.bucket, args.cosPath)}));
}

}  // namespace Z_SDK
