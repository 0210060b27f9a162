#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/bridge/bridge.h"

/// A native object whose methods all give `answer` and note each call in `calls`: "put('count',1)". Texts
/// are quoted and numbers are not; other arguments show as "_".
inline engine::NativeObjectPtr RecordingObject(std::vector<std::string>& calls,
                                               const std::vector<std::string>& methods,
                                               const engine::NativeValue& answer = {}) {
  const auto print = [](const engine::NativeValue& value) -> std::string {
    try {
      return "'" + value.AsString() + "'";
    } catch (const engine::NativeError&) {
    }
    try {
      return fmt::format("{}", value.AsDouble());
    } catch (const engine::NativeError&) {
      return "_";
    }
  };
  engine::NativeObject::Methods recorded;
  for (const std::string& method : methods) {
    recorded[method] = [&calls, method, answer, print](const engine::NativeArgs& args) {
      std::vector<std::string> printed;
      for (const engine::NativeValue& argument : args) printed.push_back(print(argument));
      calls.push_back(fmt::format("{}({})", method, fmt::join(printed, ",")));
      return answer;
    };
  }
  return engine::NativeObject::Make(std::move(recorded));
}
