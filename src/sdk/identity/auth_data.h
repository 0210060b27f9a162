#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/namespaces.h"

/// What is known of the player's identity, kept in the preferences. None of it may reach a log.
namespace Z_SDK::AuthData {

/// Whether we verify the player ourselves: not beside the advert mediation SDK, nor on a channel that does it
/// itself or needs none.
bool IsUseAuthUser();

void SaveAgreement(const std::string& status);
bool IsAgreement();

/// Also marks the agreement as given and the player as verified, and starts the analytics.
void SaveAuthentication(const std::string& name, const std::string& idNumber);
/// The same with the placeholder, an adult.
void SaveAuthentication();
void SaveAuthenticationSuc();
bool IsAuthenticationSuc();
/// `pi`: the real-name service's token for this person.
void SavePi(const std::string& pi);

/// The preferences that name the player, which no upload carries.
const std::vector<std::string>& IdentityKeys();

// Empty while none is stored.
std::string GetName();
std::string GetIDNumber();
std::string GetPi();

/// By the stored ID number; 0 when it holds no birth date.
int CalculateAge();
/// The trusted now, in Unix seconds.
std::int64_t GetServerTime();

bool IsGetCosUser();
void SaveGetCosUserState();

}  // namespace Z_SDK::AuthData
