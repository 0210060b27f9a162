#pragma once

#include <map>
#include <optional>
#include <string>

#include "damage.h"
#include "support/app_test.h"

/// The real game, for tests that start it again and again in a bad state and judge the log themselves.
class RoughTest : public AppTest {
 protected:
  explicit RoughTest(const std::filesystem::path& shipped = ShippedFolder()) : AppTest(shipped) {}

  /// Plays script lines (docs/playtest.md), beginning with a `restart` or a `config`. Gives the reason when
  /// one fails, or else nothing.
  std::string Try(const std::string& script);

  /// Through the windows that read the saves, and a mission to one of its fails.
  static const std::string kTour;

  /// A number in each kind of save, by the file that holds it. 0 where there is none.
  using Marks = std::map<std::string, int>;
  /// Through the game's own ways of saving, as `ReadMarks` goes through its ways of loading.
  void SaveMarks(int mark);
  Marks ReadMarks();

  Vandal vandal;

 private:
  /// False when it stays closed.
  bool OpenDatabase();
};
