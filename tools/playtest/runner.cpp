/*
 * Reads scripts line by line and carries out each command on the running game. Execute hands a
 * line to one parser after another until one returns an action, and Play calls itself through
 * Include for nested scripts. Meanwhile a listener collects the log's errors, each with the place
 * being played; `expect error` strikes them out, and CheckLog fails for what is left. The mutex
 * guards the place and the errors, because the log may be written from any thread.
 */
#include "playtest/runner.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/app/app.h"
#include "engine/storage/files.h"
#include "host/headless/screenshot.h"
#include "host/start_up.h"
#include "playtest/game.h"

namespace playtest {

using namespace engine;

namespace {

constexpr Seconds kBootLimit = 60s;

/// Blanks the lines that a replay leaves out, so that the others keep their numbers.
std::string ForReplay(const std::string& walkthrough) {
  std::istringstream lines(walkthrough);
  std::string kept;
  for (std::string text; std::getline(lines, text); kept += '\n') {
    Line line(text);
    if (!line.Skip("mission") && !line.Skip("expect collect")) kept += text;
  }
  return kept;
}

}  // namespace

// `listener_` is declared last in the class, so the mutex, the place and the errors exist before
// it can be called and are destroyed after it.
Runner::Runner(host::HeadlessHost& host, Options options)
    : host_(host),
      options_(std::move(options)),
      player_(host),
      chance_(host.seed),
      listener_([this](LogLevel level, std::string_view text) {
        const std::lock_guard lock(mutex_);
        if (level == LogLevel::Error) errors_.push_back({place_, std::string(text)});
      }) {}

void Runner::Boot() {
  // Old counts would hide new sounds: with 5 taken earlier, the first playing on the new speaker
  // would compare as 1 > 5.
  soundsTaken_.clear();  // the speaker is new
  App::Current().Start(host::GameStartUp());
  if (!player_.WaitUntil(game::IsAtTitle, kBootLimit)) Fail("the title window does not show");
}

void Runner::Relaunch(const std::optional<std::string>& settings) {
  options_.relaunch(settings);
  Boot();
}

void Runner::Play(const std::string& script, const std::filesystem::path& origin) {
  // Takes the file off the stack on every way out, also when a command throws.
  struct Leave {
    std::vector<std::filesystem::path>& files;
    ~Leave() { files.pop_back(); }
  } leave{files_};
  files_.push_back(origin);

  std::istringstream lines(script);
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    // Counts before blank lines are skipped, so that the numbers match the file.
    SetPlace(fmt::format("{}:{}", origin.string(), ++number));
    const Line line(text);
    if (line.AtEnd()) continue;
    if (options_.trace) options_.trace(place(), text);
    Execute(line);
  }
}

void Runner::Execute(Line line) {
  // The whole line is read before any of it is done, so that a slip in it is reported as such.
  for (const auto parse : {&Runner::ParseInput, &Runner::ParseGameCommand, &Runner::ParseRunCommand,
                           &Runner::ParseExpectation}) {
    // A parser that returns null must leave the line untouched, since the next one reads it from
    // the same position.
    const Action command = (this->*parse)(line);
    if (!command) continue;
    if (!line.AtEnd()) Fail("\"{}\" is too much for this command", line.Rest());
    return command();
  }
  Fail("unknown command \"{}\"", line.Word());
}

void Runner::Include(const std::filesystem::path& file, bool asReplay) {
  const std::filesystem::path path = (files_.back().parent_path() / file).lexically_normal();
  // `files_` holds the whole chain being played, so a detour through another file is caught as
  // well, while including a file twice in a row is allowed. Normalizing first makes "a/../b" and
  // "b" compare equal.
  if (std::ranges::count(files_, path) > 0) Fail("{} includes itself", path.string());
  const std::string script = ReadWholeFile(path);
  Play(asReplay ? ForReplay(script) : script, path);
}

void Runner::Shot(const std::string& name, bool scene) {
  if (options_.shots.empty()) return;
  // The window is hidden just for the picture and shown again afterwards.
  Node* result = scene ? game::ShownResultWindow() : nullptr;
  if (result) result->SetActive(false);
  host::SaveScreenshot(options_.shots / (name + ".png"));
  if (result) result->SetActive(true);
}

std::string Runner::place() const {
  const std::lock_guard lock(mutex_);
  return place_;
}

void Runner::SetPlace(std::string place) {
  const std::lock_guard lock(mutex_);
  place_ = std::move(place);
}

std::string Runner::FirstUnexpectedError() const {
  const std::lock_guard lock(mutex_);
  return errors_.empty() ? "" : errors_.front().text;
}

// Compares the full text with the errors that are still open; one that `expect error` has struck
// out is no longer among them.
bool Runner::WasExpected(const std::string& error) const {
  const std::lock_guard lock(mutex_);
  return std::ranges::count(errors_, error, &LoggedError::text) == 0;
}

void Runner::CheckLog() {
  const std::lock_guard lock(mutex_);
  if (errors_.empty()) return;
  // Written directly because SetPlace would lock the mutex that is already held here.
  place_ = errors_.front().place;
  Fail("error in the log: {}", errors_.front().text);
}

// One call strikes out all errors that contain the text, not just the first.
bool Runner::AcceptErrors(const std::string& text) {
  const std::lock_guard lock(mutex_);
  return std::erase_if(errors_, [&](const LoggedError& error) {
           return error.text.find(text) != std::string::npos;
         }) > 0;
}

// An effect counts as new when it was played more often than at the last call: after two playings
// the first call says yes and the next one no, until a third. Music is not used up and counts for
// as long as it can be heard.
bool Runner::TakeSound(const std::string& name) {
  const long played = std::ranges::count(host_.speaker.effects, name);
  const bool isNew = played > std::exchange(soundsTaken_[name], played);
  const host::SilentAudio& speaker = host_.speaker;
  return isNew || (speaker.music == name && speaker.IsMusicPlaying() && speaker.volume > 0);
}

}  // namespace playtest
