#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/core/numbers.h"
#include "platform/device/device.h"

namespace platform {
namespace {

/// The value of the first "name : value" line that describes a processor.
std::string ProcessorFact(std::string_view name) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    const size_t colon = line.find(": ");
    if (line.starts_with(name) && colon != std::string::npos) return line.substr(colon + 2);
  }
  return {};
}

int32_t ProcessorMegahertz() {
  // The top speed where the kernel tells it: the present one drops on an idle machine.
  std::ifstream topSpeed("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  if (int32_t kilohertz = 0; topSpeed >> kilohertz) return kilohertz / 1000;
  return RoundToInt(ParseNumber<double>(ProcessorFact("cpu MHz")).value_or(0));
}

std::string Model() {
  utsname system{};
  return uname(&system) == 0 ? std::string(system.sysname) + " " + system.machine : std::string();
}

}  // namespace

Hardware Hardware::Detect() {
  static const Hardware machine{
      .model = Model(),
      .processorType = ProcessorFact("model name"),
      .processorCount = static_cast<int32_t>(std::thread::hardware_concurrency()),
      .processorMegahertz = ProcessorMegahertz(),
      .memoryMegabytes = SaturateToInt32((int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20),
  };
  return machine;
}

}  // namespace platform
