#include "platform/desktop/audio/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine::desktop {
namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, looked up at run time: SDL
// loads ALSA itself, the game does not link it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

struct Caught {
  std::mutex mutex;
  std::vector<std::string> lines;
};

Caught& caught() {
  static Caught instance;
  return instance;
}

void Catch(const char* file, int line, const char* function, int err, const char* format, ...) {
  if (log::MinLevel() > log::Level::Debug) return;
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string message = std::string("ALSA: ") + text;
  if (err) message += std::string(": ") + std::strerror(err < 0 ? -err : err);
  message += std::string(" (") + (file ? file : "?") + ":" + std::to_string(line) + ", " + (function ? function : "?") + ")";
  const std::lock_guard lock(caught().mutex);
  caught().lines.push_back(std::move(message));
}

SetErrorHandler Setter(void* symbol) { return reinterpret_cast<SetErrorHandler>(symbol); }

}  // namespace

AlsaMessages::AlsaMessages() {
  // The same library SDL opens (a second dlopen shares it), so the handler is the one SDL's
  // calls into ALSA report through.
  library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library_) return;
  setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
  if (setHandler_) Setter(setHandler_)(&Catch);
}

AlsaMessages::~AlsaMessages() {
  if (setHandler_) Setter(setHandler_)(nullptr);
  Flush();
  if (library_) dlclose(library_);
}

void AlsaMessages::Flush() {
  std::vector<std::string> lines;
  {
    const std::lock_guard lock(caught().mutex);
    lines.swap(caught().lines);
  }
  for (const std::string& line : lines) log::Debug(line);
}

}  // namespace engine::desktop
