/*
 * Plays with the parsed options, or exits with the parser's code.
 */
#include "app/desktop.h"

int main(int argc, char** argv) {
  const auto options = app::ReadOptions(argc, argv);
  if (const int* exit_code = std::get_if<int>(&options)) return *exit_code;
  return app::PlayOnDesktop(std::get<app::Options>(options));
}
