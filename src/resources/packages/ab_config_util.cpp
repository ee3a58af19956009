/*
 * Reads the package table from a stream and sorts its entries for lookup. The first bytes choose
 * the text or the binary reader; both give a plain list, which then fills the map by file name and
 * the lists by kind. An error in any entry drops the whole list, so a table is never half loaded.
 */
#include "resources/packages/ab_config_util.h"

#include <fstream>
#include <sstream>

#include "foundation/debugger.h"
#include "foundation/oper_utils.h"
#include "platform/core/numbers.h"

namespace Brenvo::Compression::Tools {
namespace {

constexpr std::string_view kTextHead = "ABDT\r\n";
constexpr std::string_view kBinaryHead = "ABDB";

std::vector<ABConfInfo> ReadTextForm(std::string_view text) {
  const std::vector<std::string> lines = OperTxtUtils::getTxtListByStr(text);
  const auto count = lines.empty() ? std::nullopt : platform::ParseNumber<uint32_t>(lines.front());
  // The first line holds the count and is itself a line, so three lines allow a count of at most
  // 2. Lines beyond the count are ignored.
  if (!count || *count >= lines.size()) throw std::runtime_error("its count does not match its lines");
  std::vector<ABConfInfo> entries;
  for (size_t line = 1; line <= *count; ++line) entries.emplace_back(lines[line]);
  return entries;
}

std::vector<ABConfInfo> ReadBinaryForm(std::string_view bytes) {
  platform::ByteCursor reader(bytes);
  std::vector<ABConfInfo> entries;
  for (uint32_t left = reader.TakeUint32(); left > 0; --left) entries.emplace_back(reader);
  return entries;
}

std::vector<ABConfInfo> ReadEntries(std::string_view table) {
  try {
    // Six characters are cut, the line break included, so the text that is left begins with the
    // count. The `min` keeps the cut inside a table that is shorter than that.
    if (table.starts_with("ABDT"))
      return ReadTextForm(table.substr(std::min(kTextHead.size(), table.size())));
    if (table.starts_with(kBinaryHead)) return ReadBinaryForm(table.substr(kBinaryHead.size()));
    throw std::runtime_error("it has neither of the two forms");
  } catch (const std::exception& error) {
    Debugger::LogError("The package table cannot be read: {0}", error.what());
    return {};
  }
}

}  // namespace

// The old contents are cleared before the new table is parsed. The entries own their strings and
// do not depend on the buffer. The stream is held by value and closes on return.
void ABConfigUtil::LoadABConfigFile(std::ifstream stream) {
  std::ostringstream table;
  table << stream.rdbuf();
  *this = {};
  for (const ABConfInfo& entry : ReadEntries(table.view())) {
    // The folder is dropped from the key: "a/x.lua" and "b/x.lua" share "x.lua", and the later one
    // stays in the map, while the lists below keep both.
    abConfDics[entry.md5Info.FileName()] = entry;
    switch (entry.md5Info.fileType) {
      case FileType::COMFILE: compress_file_list.push_back(entry); break;
      case FileType::UNCOMFILE: uncompress_file_list.push_back(entry); break;
      case FileType::LUA: lua_file_list.push_back(entry); break;
      default: break;
    }
  }
}

}  // namespace Brenvo::Compression::Tools
