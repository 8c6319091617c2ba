/*
 * Builds a component tree from layout XML. `LayoutReader` parses the text, creates a component for
 * each element through the shared registry, applies its attributes and adds its children depth
 * first, then lays the tree out once. `_offset` follows the element in work, so that
 * `buildLayoutFromText` can add source and line to an error.
 */
#include "platform/toolkit/LayoutBuilder.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "platform/toolkit/Toolkit.h"

namespace platform::toolkit {

namespace {

/// Walks one document, and remembers where it is for the sake of error messages.
class LayoutReader {
public:
    explicit LayoutReader(std::string_view xml) : _xml(xml) {}

    ComponentPtr read() {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(_xml.data(), _xml.size()); !result) {
            _offset = result.offset;
            throw Error("{}", result.description());
        }
        auto view = build(document.document_element());
        // Layout errors belong to no single element, so from here on `get_place` adds no line.
        _offset.reset();
        view->validateNow();
        return view;
    }

    std::string get_place() const {
        if (!_offset) return {};
        return fmt::format(", line {}",
                           1 + std::ranges::count(_xml.substr(0, static_cast<std::size_t>(*_offset)), '\n'));
    }

private:
    ComponentPtr build(const pugi::xml_node& element) {
        _offset = element.offset_debug();
        auto component = Toolkit::get_instance().get_registry().create(element.name());
        // A position only makes sense once its range is known, wherever the file names it.
        for (const bool isLate : {false, true}) {
            for (const auto& attribute : element.attributes()) {
                const std::string_view name = attribute.name();
                if ((name == "pos") == isLate) component->setAttribute(name, attribute.value());
            }
        }
        for (const auto& child : element.children()) {
            _offset = child.offset_debug();
            // With its default options pugixml drops comments and blank text, so indentation and
            // remarks between elements do not end up here.
            if (child.type() != pugi::node_element) throw Error("text belongs in a text attribute");
            if (std::string_view(child.name()) == "style") {
                component->addStyleRules(child.child_value(), "style block");
            } else {
                // The child is complete, with attributes and descendants, before its parent sees
                // it; `Accordion` relies on this when it reads the child's text for a title.
                component->addComponent(build(child));
            }
        }
        return component;
    }

    std::string_view _xml;
    std::optional<std::ptrdiff_t> _offset;
};

}  // namespace

ComponentPtr buildLayout(std::string_view assetId) {
    return buildLayoutFromText(Assets::getText(assetId), assetId);
}

ComponentPtr buildLayoutFromText(std::string_view xml, std::string_view source) {
    LayoutReader reader(xml);
    try {
        auto view = reader.read();
        view->set_source(source);
        return view;
    } catch (const Error& error) {
        throw Error("{}{}: {}", source, reader.get_place(), error.what());
    }
}

}  // namespace platform::toolkit
