#pragma once

namespace bench {

// Prints the parser's rate beside that of bare libxml2, a request's round trip on loopback, and
// what an idle connection costs.
void MeasureXmpp();

}  // namespace bench
