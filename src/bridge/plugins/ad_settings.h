#pragma once

#include <cstdint>
#include <string>

// Parse lets the scripts fill their table and reads it. A failure is logged: the fields read before it
// keep their new values, the others their old ones. `ad_type` is the network, 1 or 2; with any other, no
// plug-in is called. The other values go to the plug-in unread.

/// The scripts' table "SDKManager.ad_banner".
struct AdBannerInfo {
  int32_t ad_type = 0;
  int32_t ad_position = 0;
  std::string ad_appid;
  std::string ad_codeid;

  void Parse();
  std::string ToJsonStr() const;
};

/// The scripts' table "SDKManager.ad_reward".
struct AdRewardVideoInfo {
  int32_t ad_type = 0;
  std::string ad_appid;
  std::string ad_codeid;
  int32_t ad_orientation = 0;

  void Parse();
  std::string ToJsonStr() const;
};
