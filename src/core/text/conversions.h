#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

// Texts and numbers. All of it serves any thread.
namespace Zelvik {

/// Of the ASCII letters.
std::string ToLower(std::string text);
std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones too; none of an empty text. What `std::views::split` gives,
/// which clang 14 cannot build with libstdc++ 12.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
/// A decimal int and nothing else: no white space, no plus sign.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text);
/// A plain decimal int, `std::int64_t`, float or double; white space around it and a sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

namespace SceneExtensions {

// A text that is no such number gives the default. White space around it and a sign are allowed.
/// Drops what follows a single point: "12.5" is 12.
int ToInt(std::string_view text, int defaultValue = 0);
std::int64_t ToLong(std::string_view text, std::int64_t defaultValue = 0);
/// Also takes "1,234.5", "5-", "(5)", "¤5" and "5e3".
float ToFloat(std::string_view text, float defaultValue = 0);

/// What follows the first character of the last `value` in `str`: with "/", the last element of a path.
/// Empty when `value` does not occur.
std::string GetLastSuffix(std::string_view str, std::string_view value);
/// Splits at every match of a regular expression, keeping empty pieces.
std::vector<std::string> Split_Regex(const std::string& target, const std::string& value);

// These two take the low 32 bits.
/// The two largest units, in Chinese: "1时1分".
std::string _ToDayHourMin(std::int64_t second);
/// "01:05"
std::string _ToMinSecond(std::int64_t second);
/// "1,234,567"
std::string _ToStringN0(std::int64_t value);

}  // namespace SceneExtensions
}  // namespace Zelvik
