#pragma once

#include <cstdint>
#include <string>

#include "platform/core/enum_names.h"

NAMED_ENUM(DeviceType, LOW, MIDDLE, HIGH);

/// The effect-quality tier: detected from the device unless the player has chosen one.
namespace EffectQualitySet {

/// What Init read: the frequency in MHz, the memory in MB.
extern int32_t processorCount;
extern int32_t processorFrequency;
extern std::string processorType;
extern int32_t systemMemorySize;

/// Reads the device's facts and the stored choice.
void Init();

DeviceType defaultDeviceType();
/// The player's choice, which may lie outside the enumeration, or else the detected tier.
DeviceType userDeviceType();
/// Stores the choice. A negative one brings the detected tier back.
void SetUserDeviceType(DeviceType tier);

}  // namespace EffectQualitySet
