// Prints the figures that the game's speed is judged by.
#include "bench/xmpp_bench.h"

int main() { bench::MeasureXmpp(); }
