#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/versions/version.h"

/// One entry of a file list.
struct VerInfo {
  /// From the top of the package, the data folder or the server folder. It comes from outside: pass it
  /// through platform::Files::IsSafeRelativePath before it names a file.
  std::string path;
  /// Upper-case digits; compared exactly.
  std::string md5;
  int32_t size = 0;
  /// The list version in which the file last changed.
  std::optional<Version> vesion;

  /// Reads "path|md5|size" and an optional "|version". Throws FormatError.
  static VerInfo Parse(std::string_view line);

  /// What lists know the entry by.
  std::string filename() const;
  std::string SaveStr() const;
  std::string NoVesionSaveStr() const;
};

/// A version list: the entries of a "files.txt" and the header line of an "md5_files.txt". Entries are
/// looked up by file name alone, and the later one wins. Whatever reads a text throws FormatError.
class VersionFile {
 public:
  static constexpr const char* kListFile = "files.txt";
  static constexpr const char* kHeaderFile = "md5_files.txt";

  VersionFile() = default;
  explicit VersionFile(std::string_view listText) { InitVersionFile(listText); }
  /// The list text may be empty. A web address in the header replaces AppConst::WebUrl.
  VersionFile(std::string_view listText, std::string_view headerText);

  /// Replaces the entries. An empty text leaves the version as it was.
  void InitVersionFile(std::string_view listText);
  /// An entry without a version takes the list's.
  void AddOneVerInfo(VerInfo entry);
  /// Drops every entry of the path's file name.
  void RemoveVerInfo(std::string_view path);

  /// In the order added, repeated names included.
  const std::vector<VerInfo>& filelist() const { return filelist_; }
  /// The paths of the script bundles, likewise.
  const std::vector<std::string>& LuaPaths() const { return luaPaths_; }
  /// The entry for the file name of a path, or null. Good until the list changes.
  const VerInfo* Find(std::string_view path) const;
  /// The list has a file of that name with the same digest.
  bool IsMd5Right(const VerInfo& entry) const;
  /// True when the lists differ in length, or `b` lacks a path of `a` or has another digest for it.
  static bool IsCheckFileMd5(const VersionFile& a, const VersionFile& b);

  /// Each raises one number, keeps the other two and drops the revision.
  void AddVersionMajor() { Raise(&Version::major); }
  void AddVersionMinor() { Raise(&Version::minor); }
  void AddVersionBuild() { Raise(&Version::build); }

  /// The text of "files.txt", with one line for each file name. The list must have a version.
  std::string All_Save_Str() const { return Write(&VerInfo::SaveStr); }
  std::string NoVesion_All_Save_Str() const { return Write(&VerInfo::NoVesionSaveStr); }

  std::optional<Version> version;
  std::optional<Version> appstore_version;
  /// The lowest package version that may go on without a full-package update.
  std::optional<Version> appstore_min_version;
  /// The digest and the size of the full application package.
  std::string md5_Str;
  int32_t size = 0;
  std::optional<std::string> ios_Appid;
  /// The text that the entries were last read from.
  std::string source_str;

 private:
  void Raise(int32_t Version::*number);
  std::string Write(std::string (VerInfo::*line)() const) const;

  std::vector<VerInfo> filelist_;
  /// Positions in filelist_ by file name.
  std::map<std::string, size_t, std::less<>> fileDics_;
  std::vector<std::string> luaPaths_;
};
