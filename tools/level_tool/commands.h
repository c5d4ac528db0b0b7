// The level designer's commands. Each prints to standard output and returns the exit code.
#pragma once

#include <string>

namespace level_tool {

// The built-in set, one "QUESTION ANSWER" a line.
int List();
// For each question on standard input: its cheapest answer, or "none" or "invalid".
int Solve();
// Searches every built-in level to the end; fails unless each needs all the powers of its answer.
int Check();
// One new level that is shaped like no built-in one. See design::Brief.
int Design(int world, const std::string& brief, unsigned seed, int attempts);

}  // namespace level_tool
