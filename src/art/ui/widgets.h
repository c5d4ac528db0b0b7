// The theme's vocabulary, for the builders of screens. Components include only the engine's
// headers for the widgets that they hold.
#pragma once

#include "art/ui/buttons.h"
#include "art/ui/effects.h"
#include "art/ui/indicators.h"
#include "art/ui/inputs.h"
#include "art/ui/layout.h"
#include "art/ui/lists.h"
#include "art/ui/panels.h"
#include "art/ui/text.h"
