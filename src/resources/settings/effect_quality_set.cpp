#include "resources/settings/effect_quality_set.h"

#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/device/stored_settings.h"

namespace EffectQualitySet {
namespace {

constexpr const char* kStoredTier = "EFFECT_QUALITY";
constexpr int32_t kNoChoice = -1;

int32_t mDeviceType = kNoChoice;

}  // namespace

int32_t processorCount = 0;
int32_t processorFrequency = 0;
std::string processorType;
int32_t systemMemorySize = 0;

static const platform::ResetEachRun reset(processorCount, processorFrequency, processorType, systemMemorySize,
                                          mDeviceType);

void Init() {
  const platform::Hardware& facts = platform::Device::Facts();
  processorCount = facts.processorCount;
  processorFrequency = facts.processorMegahertz;
  processorType = facts.processorType;
  systemMemorySize = facts.memoryMegabytes;
  mDeviceType = platform::StoredSettings::GetInt(kStoredTier, kNoChoice);
}

DeviceType defaultDeviceType() {
  if (systemMemorySize <= 1024 || processorFrequency <= 1500) return DeviceType::LOW;
  if (systemMemorySize < 3072 || processorFrequency < 1800) return DeviceType::MIDDLE;
  return DeviceType::HIGH;
}

DeviceType userDeviceType() { return mDeviceType >= 0 ? DeviceType{mDeviceType} : defaultDeviceType(); }

void SetUserDeviceType(DeviceType tier) {
  mDeviceType = static_cast<int32_t>(tier);
  platform::StoredSettings::SetInt(kStoredTier, mDeviceType);
}

}  // namespace EffectQualitySet
