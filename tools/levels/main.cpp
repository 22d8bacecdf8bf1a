/*
 * Passes the words after the program name to the tool.
 */
#include "tools/levels/LevelsCli.h"

#include <iostream>

int main(int argc, char** argv) {
  return levels::LevelsCli::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
