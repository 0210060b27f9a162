#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

/// Ends the script, with a reason for its author.
template <class... Values>
[[noreturn]] void Fail(fmt::format_string<Values...> reason, Values&&... values) {
  throw std::runtime_error(fmt::format(reason, std::forward<Values>(values)...));
}

/// One line of a script, read from the left. Asking for what is not there fails the script.
class Line {
 public:
  /// Drops the comment: from a `#` at the start of a word, outside quotes.
  explicit Line(std::string_view text);

  bool AtEnd() const { return rest_.empty(); }
  /// Goes past these words if the line goes on with them.
  bool Skip(std::string_view words);
  bool NextIsNumber() const;
  /// Up to the next space, or in double quotes.
  std::string Word();
  float Number();
  int Integer(int min, int max);
  /// All that is left, as it stands.
  std::string Rest();
  /// All that is left, without double quotes around it and with each `\n` as a line break.
  std::string Text();

 private:
  std::string_view Take(std::size_t length);

  std::string_view rest_;
};

}  // namespace playtest
