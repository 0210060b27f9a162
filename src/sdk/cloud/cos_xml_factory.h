#pragma once

#include "sdk/cloud/cos_args.h"
#include "sdk/cloud/object_store/cos_xml.h"

namespace Z_SDK::CosXmlFactory {

/// The run's client for the request's region. All clients sign with the key of the latest call, so send at
/// once. Main thread only.
const CosXml& GetCosXml(const CosArgs& cosArgs);

}  // namespace Z_SDK::CosXmlFactory
