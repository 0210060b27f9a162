/*
 * Cuts one script line into words, numbers and free text, from left to right. The constructor
 * drops the comment, then each reader takes its piece through Take, which shortens rest_ and keeps
 * it trimmed, so an empty rest_ means the end. A Line only views its text, so the string behind it
 * must outlive it. Reading past the end throws through Fail.
 */
#include "playtest/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";

bool IsSpace(char c) { return kSpaces.find(c) != std::string_view::npos; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<float> ParseNumber(std::string_view word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars accepts "inf" and "nan", and stops without error at the first character it can't
  // use, so "3px" would pass as 3.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

Line::Line(std::string_view text) {
  bool quoted = false;
  std::size_t end = 0;
  for (; end < text.size(); ++end) {
    if (text[end] == '"') quoted = !quoted;
    if (text[end] == '#' && !quoted && (end == 0 || IsSpace(text[end - 1]))) break;
  }
  rest_ = Trimmed(text.substr(0, end));
}

std::string_view Line::Take(std::size_t length) {
  if (AtEnd()) Fail("an argument is missing");
  // length is npos when no space follows; substr clamps it, so the next step counts by what was
  // really taken.
  const std::string_view taken = rest_.substr(0, length);
  rest_ = Trimmed(rest_.substr(taken.size()));
  return taken;
}

bool Line::Skip(std::string_view words) {
  // Works on a copy, so a mismatch halfway, as with "wait for" against "wait 3", leaves this line
  // unmoved.
  Line wanted(words), ahead = *this;
  while (!wanted.AtEnd()) {
    if (ahead.AtEnd() || ahead.Word() != wanted.Word()) return false;
  }
  *this = ahead;
  return true;
}

bool Line::NextIsNumber() const {
  return ParseNumber(rest_.substr(0, rest_.find_first_of(kSpaces))).has_value();
}

std::string Line::Word() {
  if (!rest_.starts_with('"')) return std::string(Take(rest_.find_first_of(kSpaces)));
  const std::size_t close = rest_.find('"', 1);
  if (close == std::string_view::npos) Fail("a quote is not closed");
  // For "ab" in quotes, close is 3: Take removes four characters and substr(1, 2) leaves ab.
  return std::string(Take(close + 1).substr(1, close - 1));
}

float Line::Number() {
  const std::string word = Word();
  const std::optional<float> number = ParseNumber(word);
  if (!number) Fail("\"{}\" is not a number", word);
  return *number;
}

int Line::Integer(int min, int max) {
  const double number = Number();
  // The range test must precede the cast, which is undefined for values an int can't hold.
  if (number != std::floor(number) || number < min || number > max) {
    Fail("{} is not a whole number from {} to {}", number, min, max);
  }
  return static_cast<int>(number);
}

std::string Line::Rest() { return std::string(Take(rest_.size())); }

std::string Line::Text() {
  std::string text = Rest();
  // A lone quote stays as it is, while a pair with nothing between gives an empty text.
  if (text.size() > 1 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace playtest
