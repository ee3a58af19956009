/*
 * Compiles the content's .proto files in memory with protobuf's own compiler and returns them as
 * one serialized descriptor set. Sources serves the file texts and collects errors, the database
 * parses files on demand, and the pool links them. Sources points into the Content's bytes, so the
 * Content must outlive it.
 */
#include "pack/protocol.h"

#include <fmt/core.h>
#include <google/protobuf/compiler/importer.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <optional>

#include "pack/packer.h"

namespace pack {
namespace {

namespace pb = google::protobuf;

/// The content's .proto files by their import names, and the first fault found in them.
class Sources final : public pb::compiler::SourceTree, public pb::compiler::MultiFileErrorCollector {
 public:
  explicit Sources(const Content& content) {
    for (const ContentFile* file : content.FilesIn(kProtocolFolder)) {
      if (file->Kind() != ".proto") throw ContentError(file->path, "a protocol's name ends with \".proto\"");
      files[file->path.substr(kProtocolFolder.size())] = &file->bytes;
    }
  }

  // The caller owns the returned stream, which reads the bytes in place. A null result tells the
  // compiler that there is no such file.
  pb::io::ZeroCopyInputStream* Open(const std::string& name) override {
    const auto found = files.find(name);
    if (found == files.end()) return nullptr;
    return new pb::io::ArrayInputStream(found->second->data(), static_cast<int>(found->second->size()));
  }

  void AddError(const std::string& name, int line, int column, const std::string& message) override {
    // A missing import is blamed on the file that asks for it, whose error follows.
    if (fault || !files.contains(name)) return;
    fault.emplace(std::string(kProtocolFolder) + name,
                  line < 0 ? message : fmt::format("line {}, column {}: {}", line + 1, column + 1, message));
  }

  std::map<std::string, const std::string*> files;
  std::optional<ContentError> fault;
};

void AddWithImports(const pb::FileDescriptor& file, std::set<std::string>& added,
                    pb::FileDescriptorSet& set) {
  // Marks the file before its imports are visited, so a shared import is added once. If a imports
  // b and c, and b imports c, the set holds c, b, a.
  if (!added.insert(file.name()).second) return;
  for (int i = 0; i < file.dependency_count(); ++i) AddWithImports(*file.dependency(i), added, set);
  file.CopyTo(set.add_file());
}

}  // namespace

std::string CompileProtocol(const Content& content) {
  Sources sources(content);
  // Serves as a fallback for imports that the content does not hold but this program has compiled
  // in. Such files go into the set as well.
  pb::DescriptorPoolDatabase wellKnownTypes(*pb::DescriptorPool::generated_pool());
  pb::compiler::SourceTreeDescriptorDatabase database(&sources, &wellKnownTypes);
  database.RecordErrorsTo(&sources);
  const pb::DescriptorPool pool(&database, database.GetValidationErrorCollector());

  pb::FileDescriptorSet set;
  std::set<std::string> added;
  for (const auto& [name, text] : sources.files) {
    const pb::FileDescriptor* file = pool.FindFileByName(name);
    // The lookup builds the file and everything it imports, and gives null on any error; the
    // recorded fault then says more than the general message.
    if (!file) throw sources.fault.value_or(ContentError(name, "it does not compile"));
    AddWithImports(*file, added, set);
  }
  return set.SerializeAsString();
}

}  // namespace pack
