/*
 * Writes a table text into the node's Text component, adding one if needed.
 */
#include "game/text/local_text.h"

#include "engine/reflect/declare.h"
#include "engine/ui/text.h"
#include "game/text/language_manager.h"

namespace Brisel1 {

COMPONENT(LocalText, Component) { NAMES_OF("text", id); }

void LocalText::Refresh() {
  const bool tableIsLoaded = LanguageManager::Instance().m_LanguageNow != 0;
  // Labels enabled before the table loads wait for RefreshTexts().
  if (tableIsLoaded) node().GetOrAddComponent<Text>().text = GetText(id);
}

}  // namespace Brisel1
