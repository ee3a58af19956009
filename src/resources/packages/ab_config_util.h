#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "resources/packages/ab_conf_info.h"

namespace Brenvo::Compression::Tools {

/// The package configuration table: every resource file with its digest, kind and package.
class ABConfigUtil : public Singleton<ABConfigUtil> {
 public:
  /// Replaces the table by the one in the stream, text or binary, and closes the stream. One that cannot
  /// be read is logged and leaves the table empty.
  void LoadABConfigFile(std::ifstream stream);

  /// By file name.
  std::map<std::string, ABConfInfo> abConfDics;
  /// The entries of the kinds COMFILE, UNCOMFILE and LUA, in table order.
  std::vector<ABConfInfo> compress_file_list, uncompress_file_list, lua_file_list;
};

/// Where the developers' tools gather file digests, by path.
struct MD5FileUtil : Singleton<MD5FileUtil> {
  std::map<std::string, MD5FileInfo> md5file_dics;
};

}  // namespace Brenvo::Compression::Tools
