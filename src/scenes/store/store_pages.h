// The pages of the store panel. Each fills a column that is hidden until its tab is chosen.
#pragma once

#include "engine/scene/node.h"

namespace scenes {

void BuildLivesPage(engine::Node& page);
void BuildHintsPage(engine::Node& page);
void BuildGemsPage(engine::Node& page);
void BuildCharactersPage(engine::Node& page);
void BuildComboPage(engine::Node& page);

}  // namespace scenes
