#pragma once

#include "sdk/cloud/cos_args.h"
#include "sdk/cloud/cos_ret.h"

// Each transfer obtains a temporary key, then sends one request with the second function of its pair. They
// show the loading overlay if the request says so, and leave it to the caller to hide it. Main thread only.
namespace Z_SDK {

class CosXml;

namespace CosHeadData {
void Head(const CosArgs& args, CosHeadCallback headAction);
void Head_Editor(const CosXml& client, const CosArgs& args, CosHeadCallback headAction);
}  // namespace CosHeadData

/// A download that fails leaves the local file as it was.
namespace CosGetData {
void GetData(const CosArgs& args, CosCallback getAction);
void GetData_Xml(const CosXml& client, const CosArgs& args, CosCallback getAction);
}  // namespace CosGetData

namespace CosPutData {
void PutObject(const CosArgs& args, CosCallback putAction);
void PutObject_Xml(const CosXml& client, const CosArgs& args, CosCallback putAction);
}  // namespace CosPutData

}  // namespace Z_SDK
