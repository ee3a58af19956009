#include "bridge/net/download_meter.h"

#include "platform/core/numbers.h"
#include "resources/versions/version_file_manager.h"

std::string DownloadMeter::ProgressText(int64_t received, double seconds) {
  const double total = downtotalSeconds_ + seconds;
  if (total - lastdowntotalSeconds_ > 1) {
    const double speed = total > 0 ? static_cast<double>(downtotalsize_ + received) / total : 0;
    value_ = VersionFileManager::ParseSize(platform::ToInt64(speed)) + "/s";
    lastdowntotalSeconds_ = total;
  }
  return value_ + "|" + std::to_string(received);
}

void DownloadMeter::FinishFile(int64_t size, double seconds) {
  downtotalsize_ += size;
  downtotalSeconds_ += seconds;
}
