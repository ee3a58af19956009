#include "platform/core/quiet_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

namespace platform {

QuietErrors::QuietErrors() {
  std::fflush(stderr);
  kept_ = dup(STDERR_FILENO);
  nowhere_ = open("/dev/null", O_WRONLY | O_CLOEXEC);
  isQuiet_ = kept_ >= 0 && nowhere_ >= 0 && dup2(nowhere_, STDERR_FILENO) >= 0;
}

// Also when the work throws, so that no later message is lost and no descriptor is left open.
QuietErrors::~QuietErrors() {
  std::fflush(stderr);
  if (isQuiet_) dup2(kept_, STDERR_FILENO);
  for (const int file : {kept_, nowhere_}) {
    if (file >= 0) close(file);
  }
}

}  // namespace platform
