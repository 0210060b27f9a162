#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/json/json.h"

/// `usually`, times the variable DOORSTEP_EFFORT where that is set (docs/robustness.md).
int Rounds(int usually);

/// Well-formed values of every kind, and at the ends of their ranges. None can name a host.
const std::vector<engine::Json>& OddValues();
/// Every place in a document: the whole, its members, and theirs.
std::vector<engine::Json::json_pointer> PlacesIn(const engine::Json& document);

/// Spoils data, in the same ways in every run.
class Vandal {
 public:
  /// From 0 to below `limit`.
  std::size_t Roll(std::size_t limit) { return chance_() % limit; }
  template <class T>
  T AnyOf(const std::vector<T>& choices) {
    return choices[Roll(choices.size())];
  }

  /// Cut short, with a bit flipped, or with a stretch of zeroes or noise.
  std::string Garbled(std::string bytes);
  /// The same or, for JSON, half of the time still JSON with an odd value somewhere.
  std::string Spoiled(const std::string& text);

 private:
  std::mt19937_64 chance_;
};

/// Only the log's lines that do not hold any of these texts.
std::vector<std::string> Without(std::vector<std::string> lines, const std::vector<std::string>& texts);
