/*
 * Gives the parsers one spelling for each tag, attribute and value, as plain C strings that can go
 * straight to pugixml's lookups. XML names are case sensitive, so the capitals matter. Compare a
 * Word by its text, for instance through std::string_view, because == between two pointers
 * compares addresses.
 */
#pragma once

namespace varesk::skeletal {

/// The vocabulary of skeleton and atlas files.
namespace ConstValues {

using Word = const char*;

inline constexpr Word VERSION_14 = "1.4", VERSION_20 = "2.0", VERSION = "2.1";

// Elements.
inline constexpr Word SKELETON = "skeleton", ARMATURES = "armatures", ARMATURE = "armature", BONE = "b", DISPLAY = "d";
// A tag and an attribute may share a text: "mov" is both MOVEMENT and A_MOVEMENT, and "b" is both
// BONE and A_BLUE. The prefixes A_ and V_ keep the constants apart.
inline constexpr Word ANIMATIONS = "animations", ANIMATION = "animation", MOVEMENT = "mov", FRAME = "f";
inline constexpr Word COLOR_TRANSFORM = "colorTransform", TEXTURE_ATLAS = "TextureAtlas", SUB_TEXTURE = "SubTexture";
inline constexpr Word AT = "@";

// Attributes.
inline constexpr Word A_VERSION = "version", A_FRAME_RATE = "frameRate", A_NAME = "name", A_PARENT = "parent";
inline constexpr Word A_DURATION = "dr", A_DURATION_TO = "to", A_DURATION_TWEEN = "drTW", A_LOOP = "lp";
inline constexpr Word A_MOVEMENT_SCALE = "sc", A_MOVEMENT_DELAY = "dl", A_TWEEN_EASING = "twE", A_TWEEN_ROTATE = "twR";
inline constexpr Word A_X = "x", A_Y = "y", A_Z = "z", A_WIDTH = "width", A_HEIGHT = "height";
inline constexpr Word A_SKEW_X = "kX", A_SKEW_Y = "kY", A_SCALE_X = "cX", A_SCALE_Y = "cY";
// An atlas region may leave these two out and then gets a pivot of 0, while its position and size
// are mandatory.
inline constexpr Word A_PIVOT_X = "pX", A_PIVOT_Y = "pY";
inline constexpr Word A_DISPLAY_INDEX = "dI", A_IS_ARMATURE = "isArmature", A_VISIBLE = "visible";
inline constexpr Word A_MOVEMENT = "mov", A_EVENT = "evt", A_SOUND = "sd", A_SOUND_EFFECT = "sdE";
inline constexpr Word A_ALPHA = "a", A_RED = "r", A_GREEN = "g", A_BLUE = "b";
inline constexpr Word A_ALPHA_MULTIPLIER = "aM", A_RED_MULTIPLIER = "rM", A_GREEN_MULTIPLIER = "gM";
inline constexpr Word A_BLUE_MULTIPLIER = "bM";

// Values of a sound effect.
inline constexpr Word V_SOUND_LEFT = "l", V_SOUND_RIGHT = "r", V_SOUND_LEFT_TO_RIGHT = "lr";
inline constexpr Word V_SOUND_RIGHT_TO_LEFT = "rl", V_SOUND_FADE_IN = "in", V_SOUND_FADE_OUT = "out";

}  // namespace ConstValues

}  // namespace varesk::skeletal
