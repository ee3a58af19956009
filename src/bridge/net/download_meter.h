#pragma once

#include <cstdint>
#include <string>

/// The average speed over all the downloads of a worker. Times are the seconds that the present file has
/// taken so far.
class DownloadMeter {
 public:
  /// "<speed>/s|<received>". The speed is worked out anew at most once a second.
  std::string ProgressText(int64_t received, double seconds);
  void FinishFile(int64_t size, double seconds);

 private:
  int64_t downtotalsize_ = 0;
  double downtotalSeconds_ = 0;
  double lastdowntotalSeconds_ = -100;
  std::string value_;
};
