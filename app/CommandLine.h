#pragma once

namespace mt::app {

/// Parses the command line and runs what it asks for; returns the process exit status (see
/// ExitStatus.h).
int Run(int argc, char** argv);

}  // namespace mt::app
