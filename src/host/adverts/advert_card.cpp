/*
 * Puts up a card from a template and counts real time on it until the player closes it. Show fills
 * in the countdown and the callback before the first Refresh, Update adds to the watched time, and
 * Btn_Close destroys the node and then reports whether the countdown had run out.
 */
#include "host/adverts/advert_card.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/reflect/declare.h"

namespace host {

using namespace engine;

COMPONENT(AdvertCard, Component) {
  FIELDS(Waiting, Earned, Unrewarded, SecondsLeft, Progress);
  HANDLERS(Btn_Close);
}

AdvertCard& AdvertCard::Show(std::optional<float> countdown, std::function<void(bool)> onClose) {
  const TemplatePtr look = Resources::LoadTemplate("Host/Advert");
  if (!look) throw std::runtime_error("The packaged resources have no Host/Advert");
  AdvertCard& card = *look->Instantiate().GetComponent<AdvertCard>();
  card.node().name = "Advert";
  card.node().persistent = true;
  card.countdown_ = countdown;
  card.onClose_ = std::move(onClose);
  card.Refresh();
  return card;
}

void AdvertCard::Update() {
  if (!inBackground_) watched_ += Time::RealDelta();
  Refresh();
}

void AdvertCard::Refresh() {
  Unrewarded->SetActive(!countdown_);
  Earned->SetActive(IsEarned());
  Waiting->SetActive(countdown_ && !IsEarned());
  if (!Waiting->active()) return;
  // Rounds up, so 4.2 seconds left read as 5. A 0 never appears, because by then the card counts
  // as earned.
  SecondsLeft->text = fmt::format("{:.0f}", std::ceil(*countdown_ - watched_));
  Progress->fillAmount = watched_ / *countdown_;
}

void AdvertCard::Btn_Close() {
  if (IsDoomed()) return;
  // onClose_ is still read after this call, so the component has to outlive Destroy itself.
  node().Destroy();
  onClose_(IsEarned());
}

}  // namespace host
