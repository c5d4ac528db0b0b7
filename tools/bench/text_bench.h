// Text as players and the server may send it, at its most hostile, beside plain text.
#pragma once

namespace bench {

// Prints what shaping, measuring, breaking, shortening, ordering and searching each hostile text
// costs, and how many times what plain text of the same size costs.
void MeasureText();

}  // namespace bench
