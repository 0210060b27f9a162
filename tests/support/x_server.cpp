#include "support/x_server.h"

#include <fmt/format.h>

#include <csignal>
#include <stdexcept>
#include <tuple>

// The server picks a free display number and writes it when it is ready.
XServer::XServer()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight),
               "-nolisten", "tcp", "-noreset"}) {
  const auto isReady = [this] { return server_.Output().ends_with('\n'); };
  if (!Eventually([&] { return isReady() || !server_.IsRunning(); }) || !isReady()) {
    throw std::runtime_error("Xvfb did not start: " + server_.Errors());
  }
  display_ = ":" + server_.Output();
  display_.pop_back();
}

XServer::~XServer() {
  server_.Signal(SIGTERM);  // lets it remove its socket; one that does not listen is killed
  std::ignore = Eventually([this] { return !server_.IsRunning(); });
}
