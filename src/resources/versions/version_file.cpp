#include "resources/versions/version_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "foundation/oper_utils.h"
#include "platform/assets/content_path.h"
#include "platform/core/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "resources/settings/app_const.h"

namespace {

/// The fields of a line, of which both kinds have at least three.
class LineFields {
 public:
  explicit LineFields(std::string_view line) : fields_(platform::Split(line, '|')) {
    if (fields_.size() < 3) throw FormatError(fmt::format("\"{}\" has fewer than three fields", line));
  }

  /// Empty for a field that is not there.
  std::string Text(size_t index) const { return index < fields_.size() ? std::string(fields_[index]) : ""; }

  int32_t Size(size_t index) const {
    const auto size = platform::ParseNumber<int32_t>(Text(index));
    if (!size) throw FormatError(fmt::format("\"{}\" is not a size", Text(index)));
    return *size;
  }

  std::optional<Version> VersionIfThere(size_t index) const {
    if (index >= fields_.size()) return std::nullopt;
    return Version::Parse(fields_[index]);
  }

  std::optional<Version> VersionIfFilled(size_t index) const {
    return Text(index).empty() ? std::nullopt : VersionIfThere(index);
  }

 private:
  std::vector<std::string_view> fields_;
};

}  // namespace

VerInfo VerInfo::Parse(std::string_view line) {
  const LineFields fields(line);
  return {fields.Text(0), fields.Text(1), fields.Size(2), fields.VersionIfThere(3)};
}

std::string VerInfo::filename() const { return std::string(platform::ContentPath::FileName(path)); }

std::string VerInfo::SaveStr() const {
  return vesion ? NoVesionSaveStr() + "|" + vesion->ToString() : NoVesionSaveStr();
}

std::string VerInfo::NoVesionSaveStr() const { return fmt::format("{}|{}|{}", path, md5, size); }

VersionFile::VersionFile(std::string_view listText, std::string_view headerText) {
  headerText = platform::Utf8::WithoutBom(headerText);
  const LineFields header(headerText.substr(0, headerText.find_first_of("\r\n")));
  md5_Str = header.Text(0);
  size = header.Size(1);
  version = Version::Parse(header.Text(2));
  appstore_version = header.VersionIfFilled(3);
  appstore_min_version = header.VersionIfFilled(4);
  if (!header.Text(5).empty()) ios_Appid = header.Text(5);
  if (!header.Text(7).empty()) AppConst::WebUrl = header.Text(7);
  InitVersionFile(listText);
}

void VersionFile::InitVersionFile(std::string_view listText) {
  filelist_.clear();
  fileDics_.clear();
  luaPaths_.clear();
  if (listText.empty()) return;

  const std::vector<std::string> lines = OperTxtUtils::getTxtListByStr(platform::Utf8::WithoutBom(listText));
  version = Version::Parse(lines.empty() ? "" : lines.front());
  source_str = listText;
  for (size_t i = 1; i < lines.size(); ++i) AddOneVerInfo(VerInfo::Parse(lines[i]));
}

void VersionFile::AddOneVerInfo(VerInfo entry) {
  if (!entry.vesion) entry.vesion = version;
  if (entry.path.find("lua/lua") != std::string::npos) luaPaths_.push_back(entry.path);
  fileDics_[entry.filename()] = filelist_.size();
  filelist_.push_back(std::move(entry));
}

void VersionFile::RemoveVerInfo(std::string_view path) {
  const std::string_view name = platform::ContentPath::FileName(path);
  std::vector<VerInfo> entries = std::move(filelist_);
  filelist_.clear();
  fileDics_.clear();
  luaPaths_.clear();
  for (VerInfo& entry : entries) {
    if (entry.filename() != name) AddOneVerInfo(std::move(entry));
  }
}

const VerInfo* VersionFile::Find(std::string_view path) const {
  const auto found = fileDics_.find(platform::ContentPath::FileName(path));
  return found == fileDics_.end() ? nullptr : &filelist_[found->second];
}

bool VersionFile::IsMd5Right(const VerInfo& entry) const {
  const VerInfo* known = Find(entry.path);
  return known && known->md5 == entry.md5;
}

bool VersionFile::IsCheckFileMd5(const VersionFile& a, const VersionFile& b) {
  if (a.filelist_.size() != b.filelist_.size()) return true;
  return std::ranges::any_of(a.filelist_, [&b](const VerInfo& entry) {
    const auto match = std::ranges::find(b.filelist_, entry.path, &VerInfo::path);
    return match == b.filelist_.end() || match->md5 != entry.md5;
  });
}

void VersionFile::Raise(int32_t Version::*number) {
  Version raised = version.value_or(Version());
  raised.revision = Version::kAbsent;
  raised.*number = platform::SaturateToInt32(int64_t{raised.*number} + 1);
  version = raised;
}

std::string VersionFile::Write(std::string (VerInfo::*line)() const) const {
  if (!version) throw std::logic_error("a list without a version cannot be written");
  std::string text = version->ToString() + "\n";
  std::set<std::string> written;
  for (const VerInfo& entry : filelist_) {
    if (written.insert(entry.filename()).second) text += (Find(entry.path)->*line)() + "\n";
  }
  return text;
}
