#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/http/http_ret.h"
#include "sdk/cloud/cos_args.h"

/// The exchange with the key service. Main thread only.
namespace Z_SDK::CosToken {

/// Receives the request with its temporary key and object key; null when anything failed.
using Callback = std::function<void(const CosArgs*)>;

/// A `cosBytesType` of "put" asks for the right to upload, any other for the right to download.
void GetToken(const CosArgs& args, const std::string& cosBytesType, Callback onAction);
/// The same when the time is known.
void PostMsg(int serverTime, CosArgs args, const std::string& cosBytesType, Callback onAction);

/// Takes the temporary key of the key service's answer into `args`; false, and reported, when it holds none.
bool TakeKey(const HttpRet& answer, CosArgs& args);

void LogMsg(std::string_view msg);

}  // namespace Z_SDK::CosToken
