#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

/// The colours and parts of what the platform draws over the game. They are shapes rather than pictures, so that they
/// work when the assets are the trouble.
namespace platform::look {

inline constexpr std::uint32_t INK = 0x2B1710;
inline constexpr std::uint32_t SHADE = 0x3A1C4A;
inline constexpr std::uint32_t GLINT = 0xFFFBE6;
inline constexpr std::uint32_t PARCHMENT = 0xFFF1CC;
inline constexpr std::uint32_t PARCHMENT_TEXT = 0x4A2A18;

/// A surface that is lit from above.
struct Material {
    std::uint32_t light;
    std::uint32_t dark;
};

inline constexpr Material GOLD{0xFFE07A, 0xE0951E};
inline constexpr Material WOOD{0xB06C34, 0x7A4422};
inline constexpr Material DARK_WOOD{0x57331F, 0x3D2218};
inline constexpr Material PAPER{PARCHMENT, 0xF0D49C};
inline constexpr Material FADED_PAPER{0xE6D0A4, 0xD8BC8A};
inline constexpr Material STONE{0xB9B6C8, 0x8D8AA0};
inline constexpr Material RED{0xEC5A44, 0xB02A20};
inline constexpr Material GREEN{0x7FD450, 0x3C9628};
inline constexpr Material BLUE{0x4A9AEC, 0x2062B0};

Rectangle inset(const Rectangle& box, double margin);

/// Starts a fill that runs from `top` to `bottom`, with an ink line around it.
void paintWith(Graphics& graphics, Material material, double top, double bottom, double line = 1.5);
void drawPlate(Graphics& graphics, const Rectangle& box, double radius, Material material, double line = 1.5);
void drawDisc(Graphics& graphics, Point centre, double radius, Material material, double line = 1.5);

/// A round of enamel in a gold rim.
void drawBadge(Graphics& graphics, Point centre, double radius, Material enamel);
void drawStar(Graphics& graphics, Point centre, double radius, Material material);

/// A progress bar, filled to `share` from 0 to 1.
void drawBar(Graphics& graphics, const Rectangle& box, double share, Material material);

/// Adds a text that is centred vertically in its box. `pixels` is its true size, not a nominal one.
std::shared_ptr<TextField> addLabel(Sprite& parent, std::string_view text, const Rectangle& box, double pixels,
                                    std::uint32_t color, TextAlign align = TextAlign::CENTER);

}  // namespace platform::look
