/*
 * Passes the arguments after the program name to PackCli and returns its status.
 */
#include "tools/pack/PackCli.h"

#include <iostream>

int main(int argc, char** argv) { return pack::PackCli::Run({argv + 1, argv + argc}, std::cout, std::cerr); }
