#pragma once
// Read-only XML over pugixml: parse text, walk elements in document order, read
// attributes by name.
//
//   auto doc = XmlDocument::Parse(text);
//   if (!doc) { Log::Error(doc.error()); ... }
//   for (XmlElement s : doc->Root().Children("string"))
//       table[s.Attribute("name")] = s.Attribute("text");
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/formats/Result.h"

namespace engine {

// A view of one element; valid while its document lives. A null element (from a missing
// child) answers empty names, no children and no attributes.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node node) : node_(node) {}

    bool IsNull() const { return !node_; }
    explicit operator bool() const { return !IsNull(); }
    std::string Name() const { return node_.name(); }
    // Text content of the element and its descendants, concatenated.
    std::string Text() const;
    // Attribute value, or "" / fallback when absent.
    std::string Attribute(std::string_view name, std::string_view fallback = {}) const;
    std::optional<std::string> FindAttribute(std::string_view name) const;
    // Child elements in document order (all, or those with the given name).
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;
    XmlElement Child(std::string_view name) const;  // first with that name, or null
    XmlElement Parent() const;


private:
    pugi::xml_node node_;
};

class XmlDocument {
public:
    // Errors carry the parser's reason and byte offset.
    static Result<XmlDocument> Parse(std::string_view text);

    XmlElement Root() const;  // the document element

private:
    std::shared_ptr<pugi::xml_document> doc_;
};

}  // namespace engine
