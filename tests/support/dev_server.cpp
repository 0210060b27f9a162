/*
 * Runs the development server as a child process and exchanges files with it in a temporary
 * folder: options go in, while hosts, game settings and a journal of requests are read back. The
 * constructor returns only once the server has reported that it is ready.
 */
#include "support/dev_server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/storage/files.h"

using engine::Json;

DevServer::DevServer(const std::vector<std::string>& services, const std::string& options) {
  // The options file is named on the command line, so it is written before the process starts.
  Configure(options);
  std::vector<std::string> command{DOORSTEP_DEVSERVER, "--folder", folder(), "--options",
                                   folder_ / "options.json"};
  command.insert(command.end(), services.begin(), services.end());
  process_.emplace(command);
  const auto ready = [this] { return process_->Output().starts_with("Ready"); };
  // The wait also ends when the process exits, so a failed start is reported without waiting any
  // longer. `ready` is asked again because neither an exit nor a timeout means success.
  if (!Eventually([&] { return ready() || !process_->IsRunning(); }) || !ready()) {
    throw std::runtime_error("The development server did not start: " + process_->Errors());
  }
}

DevServer::~DevServer() {
  if (process_ && testing::Test::HasFailure()) std::cerr << process_->Output() << process_->Errors();
}

std::string DevServer::Settings(const std::string& more) const {
  Json settings = Read("game.json");
  settings.update(Json::parse(more), true);  // unlike a merge patch, this keeps the nulls for the game
  return settings.dump();
}

void DevServer::Configure(const std::string& options) {
  engine::WriteFileAtomically(folder_ / "options.json", options);
}

std::vector<Json> DevServer::Requests(const std::string& pathPrefix) const {
  std::vector<Json> requests;
  std::ifstream journal(folder_ / "journal.jsonl");
  // A last line without its line break sets `eof` and is left for a later call; parsing half an
  // entry would throw. Without a journal the list is empty.
  for (std::string line; std::getline(journal, line) && !journal.eof();) {  // not a line that is half written
    Json request = Json::parse(line);
    if (request.at("path").get<std::string>().starts_with(pathPrefix)) requests.push_back(std::move(request));
  }
  return requests;
}

Json DevServer::Read(const std::string& file) const {
  return Json::parse(engine::ReadWholeFile(folder_ / file));
}
