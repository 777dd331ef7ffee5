/*
 * Program entry point: hands the arguments to Run and returns its status.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return mt::app::Run(argc, argv); }
