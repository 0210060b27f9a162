/*
 * Builds a lock from the shipped templates for a test, opens it and plays its written solution.
 * Place wraps the piece in a small scene, Compile turns that scene into JSON with the same
 * compiler functions the content pack uses, and the result is instantiated under the running
 * mission. Show goes one step further and taps the lock open, after which Part and Solve can work
 * on it.
 */
#pragma once

#include "engine/assets/template.h"
#include "engine/storage/files.h"
#include "game/framework/in_mission.h"
#include "game/locks/lock_base.h"
#include "pack/tables.h"
#include "pack/template_compiler.h"

namespace Brisel1 {

/// One of the shipped lock pieces, placed in a running mission the way a mission's template places it.
class LockTest : public InMission {
 protected:
  /// Opening it sets the flag "Opened", gives the order and hides "Safe", the thing that is tapped to see it.
  template <class Lock = LockBase>
  Lock& Place(const std::string& kind) {
    // Compile puts this text behind an indent of four spaces, so the spaces in the raw string are
    // part of the YAML: the fields line up with base, and Safe, at two spaces, becomes a sibling
    // of TheLock.
    const Template scene("Scene", Compile("base: lock_" + kind + R"(
    fields: {m_OperationName: Opened, m_GetItemNames: [BagM1Item2]}
    OperationBase: {m_ActiveFalse: [Safe]}
    ComponentSkip: {m_SkipID: SkipSafe}
  Safe: {image: lock_keypad, at: [0, 300], tap: TheLock.Btn_Open})"));
    return *Ref(scene.Instantiate(&Mission().node()).FindChild("TheLock")->GetComponent<Lock>());
  }

  template <class Lock = LockBase>
  Lock& Show(const std::string& kind) {
    Lock& lock = Place<Lock>(kind);
    Play("tap Safe\nwait 0.6");
    return lock;
  }

  void Solve(const std::string& kind) {
    Play(ReadWholeFile(source_ / "tests/walkthroughs/locks" / (kind + ".steps")));
  }

  static Node& Part(const std::string& name) {
    return *Ref(UIRoot::Instance().m_PopPanel->FindDescendant(name));
  }

 private:
  std::string Compile(const std::string& lock) {
    namespace fs = std::filesystem;
    const fs::path content = source_ / "content", folder = temp / "templates";
    // A test may place several locks, and fs::copy throws when a target file exists, so the folder
    // has to go first.
    fs::remove_all(folder);
    for (const char* pieces : {"pieces", "locks"}) fs::copy(content / "templates" / pieces, folder);
    WriteFileAtomically(folder / "Scene.yaml", "nodes:\n  TheLock:\n    " + lock);

    pack::Report report;
    const pack::Art art(content / "art", report);
    const pack::TemplateSources templates(folder, report);
    pack::Catalog catalog;
    pack::CompileTexts(content / "texts", catalog, report);
    for (const auto& [name, symbol] : art.symbols()) catalog.Add("sprite", name);
    for (const auto& sound : fs::directory_iterator(content / "sounds"))
      catalog.Add("sound", sound.path().stem());
    catalog.Add("item", "BagM1Item2");
    std::string json = pack::CompileTemplate("Scene", {art, templates, catalog}, report);
    // An unknown sprite, sound or item name would show up in the report, which is why the catalog
    // is filled before compiling.
    EXPECT_THAT(report.Lines(), testing::IsEmpty());
    return json;
  }

  const std::filesystem::path source_ = SOURCE_FOLDER;
};

}  // namespace Brisel1
