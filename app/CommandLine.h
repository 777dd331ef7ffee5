#pragma once

namespace mt::app {

/// Parses the command line and runs what it asks for; returns the process exit status
/// (0 fine, 2 bad arguments, 3 no display for the desktop front end).
int Run(int argc, char** argv);

}  // namespace mt::app
