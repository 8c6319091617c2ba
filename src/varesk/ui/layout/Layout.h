#pragma once

namespace platform {
class Sprite;
}

/// Places the children of a container, once.
namespace varesk::Layout {

/// Side by side, or one under the other, centred on 0. Each child's origin is taken to be its middle.
void asHBox(platform::Sprite& container);
void asVBox(platform::Sprite& container);
/// Row by row; row n stands at n times the height of the row above. A width of -1 means the container's own.
/// Fewer than one column is taken as one.
void asGrid(platform::Sprite& container, int columns, double width = -1);

}  // namespace varesk::Layout
