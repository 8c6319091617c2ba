#pragma once

#include "platform/toolkit/Component.h"

namespace platform::toolkit {

/// Gives any display object a place in a layout. The object's own x and y shift it from there.
class SpriteContainer : public Component {
public:
    SpriteContainer();

    /// Null when empty.
    DisplayObjectPtr get_sprite() const;
    /// Replaces the object, or empties the container. Its bounds are taken now, so scale it first.
    void set_sprite(const DisplayObjectPtr& sprite);
    void setAttribute(std::string_view name, std::string_view value) override;

protected:
    double contentWidth() const override { return get_extent().width; }
    double contentHeight(double) const override { return get_extent().height; }
    void arrange(const Rectangle& inner) override;

private:
    Rectangle get_extent() const { return _anchorsOrigin ? Rectangle{} : _bounds; }

    Sprite& _holder;
    Rectangle _bounds;  ///< Around the object's position.
    bool _anchorsOrigin = false;
};

}  // namespace platform::toolkit
