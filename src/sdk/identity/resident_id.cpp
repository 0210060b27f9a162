#include "sdk/identity/resident_id.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/clock/calendar.h"
#include "core/text/conversions.h"

namespace Z_SDK::ResidentId {
namespace {

using namespace std::chrono;

constexpr int kRegions[] = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                            44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";

bool AreDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

int Number(std::string_view text, std::size_t at, std::size_t digits) {
  return SceneExtensions::ToInt(text.substr(at, digits));
}

std::optional<year_month_day> BirthDate(std::string_view number) {
  if (number.size() < 14 || !AreDigits(number.substr(6, 8))) return std::nullopt;
  const year_month_day date = year(Number(number, 6, 4)) / Number(number, 10, 2) / Number(number, 12, 2);
  return date.ok() && date.year() >= year(1) ? std::optional(date) : std::nullopt;
}

}  // namespace

bool IsWellFormed(std::string_view number) {
  if (number.size() != kLength || !AreDigits(number.substr(0, kLength - 1))) return false;
  if (std::ranges::count(kRegions, Number(number, 0, 2)) == 0 || !BirthDate(number)) return false;
  int sum = 0;
  for (std::size_t i = 0; i < kLength - 1; ++i) sum += (number[i] - '0') * kWeights[i];
  return kCheckCharacters[sum % 11] == (number.back() == 'X' ? 'x' : number.back());
}

int Age(std::string_view number) {
  const std::optional<year_month_day> birth = BirthDate(number);
  if (!birth) return 0;
  const year_month_day today = Tools::GetDateTime(Tools::GetLocalTimestamp(), true).YearMonthDay();
  const bool beforeBirthday = today.month() / today.day() < birth->month() / birth->day();
  return static_cast<int>((today.year() - birth->year()).count()) - (beforeBirthday ? 1 : 0);
}

}  // namespace Z_SDK::ResidentId
