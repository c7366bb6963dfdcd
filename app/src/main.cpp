/*
 * Passes the arguments after the program name to app::Run, whose result becomes the exit status.
 */
#include <string>
#include <vector>

#include "Run.h"

int main(int argc, char** argv) {
    return app::Run(std::vector<std::string>(argv + 1, argv + argc));
}
