/*
 * Builds the settings in two steps: fixed values parsed from text, then the addresses of the given
 * server, which are known only at run time.
 */
#pragma once

#include "engine/json/json.h"
#include "support/test_server.h"

/// Settings that send the identity and cloud services to one HTTPS server on loopback, which is trusted.
inline engine::Json ServicesAt(const TestServer& server) {
  engine::Json settings = engine::Json::parse(R"({
    "HouseAdverts": {"enabled": false},
    "AuthenticationAsset": {"appID": "a", "secretKey": "00112233445566778899aabbccddeeff", "bizId": "1"},
    "CloudStorage": {"domain": "example.com", "credentialKey": "ExampleCloudKey1", "credentialMarker": "m"}})");
  // Indexing with a name the parsed text lacks creates the object, as happens here for Network.
  settings["Network"]["extraCaFile"] = TestServer::CertificateFile();
  for (const char* name : {"checkHost", "queryHost", "settingsHost", "calendarHost"}) {
    settings["IdentityService"][name] = server.Host();
  }
  // The update merges at the top level of CloudStorage, so the domain and the credential entries
  // parsed above stay.
  settings["CloudStorage"].update({{"endpoint", server.Host()},
                                   {"timeUrl", server.Url("/time_json.php")},
                                   {"china", {{"bucket", "b-1"}, {"keyUrl", server.Url("/tmpkey")}}}});
  return settings;
}
