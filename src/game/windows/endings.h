#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/scene/node.h"

/// The fail endings, by number. Ending i is the template "Ending<i>" and the texts 200 + i and 300 + i.
namespace Brisel1::Endings {

inline constexpr int kCount = 42;

std::string Name(int ending);
std::string Hint(int ending);

enum class Motion { Moving, Still };
/// Builds the ending's picture as a child of `holder`; an empty node when its template is missing.
Node& AddPicture(int ending, Node& holder, Motion motion);

/// The player has met it.
bool IsCollected(int ending);
/// True the first time.
bool Collect(int ending);
/// The player has looked at it in the gallery.
bool IsViewed(int ending);
void MarkViewed(int ending);

}  // namespace Brisel1::Endings
