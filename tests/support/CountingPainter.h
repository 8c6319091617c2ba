/*
 * Lets a test check how many drawing calls a painting makes, whatever they show.
 */
#pragma once

#include "platform/display/Painter.h"

namespace support {

/// Counts the calls of a painting, and draws nothing.
struct CountingPainter : platform::Painter {
    int calls = 0;

    void drawImage(const platform::BitmapData&, const platform::Rectangle&, const platform::Rectangle&,
                   const platform::PaintState&) override {
        ++calls;
    }
    void fillRect(const platform::Rectangle&, std::uint32_t, double, const platform::PaintState&) override { ++calls; }
    void drawArtwork(const platform::Artwork&, const platform::PaintState&) override { ++calls; }
    // Clips add nothing to the count: an image drawn inside a pushed clip makes 1, not 3.
    void pushClip(const platform::Rectangle&) override {}
    void popClip() override {}
};

}  // namespace support
