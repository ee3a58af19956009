/*
 * Reads typed values from the attributes of one XML item. Numbers, vectors and id lists go through
 * Read, which fetches the text with Required and hands it to a reader; Text and OptionalIds accept
 * an absent column.
 */
#include "config/records/table_row.h"

#include "config/text_fields.h"
#include "platform/text/xml_node.h"

bool TableRow::Has(std::string_view column) const { return item_->Attribute(column).has_value(); }

std::string TableRow::Text(std::string_view column) const {
  return std::string(item_->Attribute(column).value_or(""));
}

int32_t TableRow::Int(std::string_view column) const { return Read(column, ReadInt); }

float TableRow::Float(std::string_view column) const { return Read(column, ReadFloat); }

platform::Vec3 TableRow::Vector(std::string_view column) const { return Read(column, ReadVector); }

std::vector<int32_t> TableRow::Ids(std::string_view column) const {
  return Read(column, [](std::string_view text) { return ReadList(text, ';', "part", ReadInt); });
}

std::vector<int32_t> TableRow::OptionalIds(std::string_view column) const {
  return Text(column).empty() ? std::vector<int32_t>() : Ids(column);
}

std::string_view TableRow::Required(std::string_view column) const {
  if (const auto value = item_->Attribute(column)) return *value;
  // The message can omit the column, because Read calls this inside ReadingAt, which is given the
  // column's name.
  throw ConfigError("it is missing");
}
