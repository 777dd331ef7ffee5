#pragma once

namespace engine {

enum class Platform { LinuxDesktop, Android, IPhone };

/// Total system memory in MB from the OS; 0 when it cannot be read.
int ReadSystemMemoryMb();

}  // namespace engine
