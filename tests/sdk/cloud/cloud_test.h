#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/storage/files.h"
#include "sdk/analytics/analytics_ga.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/cloud/cos_zip_util.h"
#include "support/sdk_test.h"

using Files = std::map<std::string, std::string>;

/// Every file below the folder, by its path from there, but for those in the folder `except`.
inline Files FilesIn(const std::filesystem::path& folder, const std::string& except = "none") {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    if (entry.is_regular_file() && !name.starts_with(except + "/"))
      files[name] = engine::ReadWholeFile(entry);
  }
  return files;
}

inline void WriteFiles(const std::filesystem::path& folder, const Files& files) {
  for (const auto& [name, content] : files) engine::WriteFileAtomically(folder / name, content);
}

class CloudTest : public SdkTest {
 protected:
  /// What a transfer's callback was told.
  struct Answer {
    bool ok;
    int code;
    std::string msg, url;
  };

  /// Starts afresh with these settings, initialises the cloud and listens to its failure reports.
  void Connect(const std::string& settings = "{}") {
    Boot(settings);
    Cloud().Init(Z_SDK::CosMgr::CosProjectName::other);
    Z_SDK::AnalyticsGA::RegisterAnalytics(sink_);
    for (const bool isLog : {false, true})
      archives_[isLog] = std::make_shared<Z_SDK::CosZipUtil::Staging>(isLog);
    staged = archives_[0]->File();
  }

  static Z_SDK::CosMgr& Cloud() { return Z_SDK::CosMgr::Instance(); }

  /// `start` is given the callback.
  template <class Start>
  Answer Await(Start start) {
    std::optional<Answer> answer;
    start([&](const Z_SDK::CosRet& ret) { answer = Answer{ret.IsSuc(), ret.code, ret.msg, ret.putFullUrl}; });
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer.value();
  }
  Answer Put(const std::string& user = "u1") {
    return Await([&](auto done) { Cloud().PutData(user, Archive(), done); });
  }
  Answer Get(const std::string& user = "u1") {
    return Await([&](auto done) { Cloud().GetData(user, done); });
  }
  Z_SDK::CosHeadRet Head(const std::string& user = "u1") {
    std::optional<Z_SDK::CosHeadRet> answer;
    Cloud().HeadData(user, [&](const Z_SDK::CosHeadRet& ret) { answer = ret; });
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer.value();
  }

  /// Of the save data or the logs, as `Archive` then holds it.
  bool Zip(bool isLog = false) {
    std::optional<bool> ok;
    if (auto made = Z_SDK::CosZipUtil::ZipData([&](bool ready) { ok = ready; }, isLog)) {
      archives_[isLog] = std::move(made);
      staged = archives_[0]->File();
    }
    EXPECT_TRUE(StepUntil([&] { return ok.has_value(); }));
    return ok.value();
  }
  /// The last one that `Zip` made, or before it an empty one.
  const Z_SDK::CosZipUtil::StagedArchive& Archive(bool isLog = false) const { return archives_[isLog]; }
  /// The error text; empty for success.
  std::string UnZip(bool moveData) {
    std::optional<std::string> error;
    Z_SDK::CosZipUtil::UnZipData(
        [&](bool ok, const std::string& text) {
          EXPECT_EQ(ok, text.empty());
          error = text;
        },
        moveData);
    EXPECT_TRUE(StepUntil([&] { return error.has_value(); }));
    return error.value();
  }

  /// The failure reports since the last call, each as "place=text".
  std::vector<std::string> TakeReports() { return std::exchange(sink_->reports, {}); }

  /// The save data's archive.
  std::filesystem::path staged;
  const std::filesystem::path downloaded = dataFolder / "cos_temp/get/cosdata.zip";

 private:
  struct Sink : Z_SDK::IAnalytics {
    void Init() override {}
    void OnEvent(const std::string&) override {}
    void OnEvent(const std::string&, const std::string&) override {}
    void OnEvent(const std::string& id, const Z_SDK::AnalyticsParameters& parameters) override {
      if (id != "cos_exc") return;
      for (const auto& [place, text] : parameters)
        reports.push_back(place + "=" + std::get<std::string>(text));
    }
    std::vector<std::string> reports;
  };
  std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
  Z_SDK::CosZipUtil::StagedArchive archives_[2];
};
