/*
 * Declares components and a record whose fields cover what a template can fill in, from node
 * references and lists to an enum, nested records and checked names; their reflection is declared
 * beside the tests.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

// Scripts for the templates of these tests.
namespace props {

using namespace engine;

enum class Mood { Calm, Cross };

struct Step {
  Ref<Node> target;
  Seconds pause{1};
};

class Stage : public Component {
 public:
  Ref<Node> Man;
  Ref<Image> m_Sign;
  std::vector<Ref<Node>> Lamp;
  int count = 0;
  Mood mood = Mood::Calm;
  std::vector<Step> steps;
  TemplatePtr popUp;
  std::vector<std::string> items;
  std::string sound;
  int caption = 0;

  void Btn_Go() { calls += "go "; }
  void Btn_Car(int number) { calls += "car" + std::to_string(number) + " "; }

  // What the handlers append, in the order of their calls: Btn_Car with 2 adds "car2 ".
  std::string calls;
};

class Encore : public Stage {};

class Needy : public Component {
 public:
  Ref<Node> Friend;
};

}  // namespace props
