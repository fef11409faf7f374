/*
 * Wraps pugixml nodes as lightweight read-only views over a tree that XmlDocument parses and owns.
 * Navigation starts at Root and hands out further views, with a null view standing for anything
 * not found, so calls can be chained without checks between them.
 */
#include "engine/formats/Xml.h"

namespace engine {

std::string XmlElement::Text() const {
    if (!node_) return {};
    std::string out;
    // Depth-first over the subtree, collecting character data.
    struct Collector : pugi::xml_tree_walker {
        std::string* out;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) *out += n.value();
            return true;
        }
    } collector;
    collector.out = &out;
    // traverse is not const while node_ is const here; the copy duplicates only the handle, not
    // the subtree.
    pugi::xml_node copy = node_;
    copy.traverse(collector);
    return out;
}

std::string XmlElement::Attribute(std::string_view name, std::string_view fallback) const {
    auto v = FindAttribute(name);
    // The fallback covers absent attributes only; one that is present but empty returns "".
    return v ? *v : std::string(fallback);
}

std::optional<std::string> XmlElement::FindAttribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    const std::string key(name);
    pugi::xml_attribute a = node_.attribute(key.c_str());
    if (!a) return std::nullopt;
    return std::string(a.value());
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> out;
    if (!node_) return out;
    for (pugi::xml_node c : node_.children())
        if (c.type() == pugi::node_element) out.emplace_back(c);
    return out;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> out;
    if (!node_) return out;
    // Compares the full name, prefix included, so "row" does not match an element written "x:row".
    for (pugi::xml_node c : node_.children())
        if (c.type() == pugi::node_element && name == c.name()) out.emplace_back(c);
    return out;
}

XmlElement XmlElement::Child(std::string_view name) const {
    if (!node_) return {};
    for (pugi::xml_node c : node_.children())
        if (c.type() == pugi::node_element && name == c.name()) return XmlElement(c);
    return {};
}

XmlElement XmlElement::Parent() const {
    if (!node_) return {};
    pugi::xml_node p = node_.parent();
    // The root element's parent is the document node, which is not an element, so walking upwards
    // ends in a null view.
    if (!p || p.type() != pugi::node_element) return {};
    return XmlElement(p);
}

Result<XmlDocument> XmlDocument::Parse(std::string_view text) {
    XmlDocument doc;
    // Held by shared_ptr, so moving or copying an XmlDocument leaves the tree in place and
    // existing views stay usable while some copy remains.
    doc.doc_ = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result r =
        doc.doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!r)
        return Result<XmlDocument>::Fail(std::string("XML parse error: ") + r.description() + " at offset " +
                                         std::to_string(r.offset));
    if (!doc.doc_->document_element()) return Result<XmlDocument>::Fail("XML has no root element");
    return Result<XmlDocument>::Ok(std::move(doc));
}

XmlElement XmlDocument::Root() const { return doc_ ? XmlElement(doc_->document_element()) : XmlElement(); }

}  // namespace engine
