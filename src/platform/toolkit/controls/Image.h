#pragma once

#include "platform/toolkit/Component.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace platform::toolkit {

/// A picture, at its own size or scaled without distortion to fit the size that it is given.
class Image : public Component {
public:
    Image();

    /// The asset shown; empty when the picture is none, or was handed over directly.
    const std::string& get_resource() const { return _resource; }
    /// An empty id shows nothing.
    void set_resource(std::string_view assetId);
    void set_resource(std::shared_ptr<BitmapData> picture);
    const std::shared_ptr<BitmapData>& get_bitmapData() const;
    void setAttribute(std::string_view name, std::string_view value) override;

protected:
    double contentWidth() const override;
    double contentHeight(double width) const override;
    void arrange(const Rectangle& inner) override;
    void applyStyle() override;

private:
    Bitmap& _bitmap;
    std::string _resource;
};

}  // namespace platform::toolkit
