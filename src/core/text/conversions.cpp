/*
 * Turns text into numbers and numbers into display text. The parsers peel white space, signs and
 * other decoration off a view and hand the rest to ParseWhole, which must use up every character.
 * Failure travels as an empty optional until ToInt, ToLong or ToFloat puts the caller's default in
 * its place.
 */
#include "core/text/conversions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <regex>

namespace Zelvik {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

/// Takes the one sign that a number may have, in any of its forms. True for a negative one.
bool TakeSign(std::string_view& text) {
  // The closing bracket is checked first, so an unpaired "(5" keeps its bracket and is refused
  // later as no number.
  if (text.ends_with(')') && TakePrefix(text, "(")) return TakeSuffix(text, ")");
  if (TakePrefix(text, "+") || TakeSuffix(text, "+")) return false;
  return TakePrefix(text, "-") || TakeSuffix(text, "-");
}

}  // namespace

std::string ToLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // For text of white space alone the search gives npos, and npos + 1 wraps to 0, so the result is
  // empty.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; !text.empty();) {
    const std::size_t end = text.find(separator, start);
    // On the last piece `end` is npos and substr clamps the huge length to the rest. "a," gives
    // "a" and an empty piece.
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // from_chars stops at the first character that does not fit, so "12x" is caught only by
  // comparing `end` with `last`.
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

// The template bodies live in this file, so a further number type needs its own instantiation here
// to link.
template std::optional<int> ParseWhole(std::string_view);

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. Without the second test "+-5" would pass as -5.
  if (TakePrefix(text, "+") && text.starts_with('-')) return std::nullopt;
  return ParseWhole<Number>(text);
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

namespace SceneExtensions {

int ToInt(std::string_view text, int defaultValue) {
  // "1.2.3" has two points, stays whole and so gives the default; ".5" is cut to nothing and does
  // too.
  if (std::ranges::count(text, '.') == 1) text = text.substr(0, text.find('.'));
  return ParseNumber<int>(text).value_or(defaultValue);
}

std::int64_t ToLong(std::string_view text, std::int64_t defaultValue) {
  return ParseNumber<std::int64_t>(text).value_or(defaultValue);
}

float ToFloat(std::string_view text, float defaultValue) {
  const auto takeCurrency = [&] { return TakePrefix(text, "¤") || TakeSuffix(text, "¤"); };
  text = Trim(text);
  const bool currencyOutside = takeCurrency();
  text = Trim(text);
  const bool negative = TakeSign(text);
  // The currency sign may stand outside or inside the sign, as in "¤-5" and "-¤5", but is taken
  // only once.
  if (!currencyOutside) takeCurrency();

  std::string digits(Trim(text));
  // Refuses a second sign, and also "inf" and "nan", which from_chars would accept for a float.
  if (digits.find_first_of("0123456789.") != 0) return defaultValue;
  const auto wholeEnd = digits.begin() + std::min(digits.find_first_of(".eE"), digits.size());
  // Commas go only from the part before the point or exponent: "1,234.5" becomes "1234.5", while
  // "1.2,3" keeps its comma and fails.
  digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);
  const std::optional<float> value = ParseWhole<float>(digits);
  return !value ? defaultValue : negative ? -*value : *value;
}

std::string GetLastSuffix(std::string_view str, std::string_view value) {
  const std::size_t at = str.rfind(value);
  return at < str.size() ? std::string(str.substr(at + 1)) : "";
}

std::vector<std::string> Split_Regex(const std::string& target, const std::string& value) {
  const std::regex separator(value);
  std::vector<std::string> pieces;
  std::string rest = target;
  for (std::sregex_iterator match(target.begin(), target.end(), separator), end; match != end; ++match) {
    pieces.push_back(match->prefix());
    // Ends up as the text after the last match, or the whole target if nothing matched.
    rest = match->suffix();
  }
  pieces.push_back(rest);
  return pieces;
}

std::string _ToDayHourMin(std::int64_t second) {
  const int seconds = static_cast<int>(second);
  const int minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  // 90061 seconds are 1501 minutes, 25 hours and 1 day, which gives "1天1时".
  if (days > 0) return fmt::format("{}天{}时", days, hours % 24);
  if (hours > 0) return fmt::format("{}时{}分", hours, minutes % 60);
  if (minutes > 0) return fmt::format("{}分{}秒", minutes, seconds % 60);
  return fmt::format("{}秒", seconds);
}

std::string _ToMinSecond(std::int64_t second) {
  const int seconds = static_cast<int>(second);
  // Minutes do not roll over into hours: 3665 gives "61:05".
  return fmt::format("{:0>2}:{:0>2}", seconds / 60, seconds % 60);
}

std::string _ToStringN0(std::int64_t value) {
  // Negating as unsigned keeps the lowest int64 defined, whose magnitude does not fit the signed
  // type.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  return fmt::format("{}{}", value < 0 ? "-" : "", fmt::group_digits(magnitude));
}

}  // namespace SceneExtensions
}  // namespace Zelvik
