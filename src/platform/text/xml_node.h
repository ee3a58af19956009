#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// XML whose structure cannot be read. The message gives the line.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An element of the simple XML dialect that data tables are stored in:
///
/// - a value runs from its opening quote to the next quote of either kind, and is used as written, with
///   no entities decoded. One that ends in "=" with anything but white space, "/" or ">" after its closing
///   quote is taken for a quote left open, which is an error;
/// - only the space character separates the parts of a tag; a tab or line break is part of a name;
/// - a value without quotes is dropped and reads as empty. It, or an attribute without a value, is
///   absent when it comes last in a self-closing tag;
/// - comments and declarations are skipped, and CDATA counts as text.
class XmlNode {
 public:
  /// The document, whose children are the top elements. Throws XmlError for something that is never
  /// closed, so a text that was cut short does not pass for a whole one.
  static XmlNode Parse(std::string_view text);

  /// The line on which the element starts, from 1.
  int Line() const { return line_; }
  std::optional<std::string_view> Attribute(std::string_view name) const;
  /// The character data directly inside the element.
  const std::string& Text() const { return text_; }
  /// The elements at a path of names and positions from 0, such as "root>0>item", in document order.
  /// Empty when there are none.
  std::span<const XmlNode> GetNodeList(std::string_view path) const;

 private:
  friend class XmlReader;

  int line_ = 1;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::string text_;
  std::map<std::string, std::vector<XmlNode>, std::less<>> children_;
};

}  // namespace platform
