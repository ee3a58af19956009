#pragma once

namespace platform {

/// Sends what is written to standard error nowhere while it lives, for libraries that write their own
/// complaints there. Whoever silences them says in its own words what matters.
class QuietErrors {
 public:
  QuietErrors();
  ~QuietErrors();
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int kept_ = -1;
  int nowhere_ = -1;
  bool isQuiet_ = false;
};

}  // namespace platform
