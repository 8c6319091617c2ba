/*
 * Declares the ids by which the game asks for its sounds, and the functions that supply their
 * files. The id of the button click is taken over from the engine, so both use the same one. A new
 * sound needs a constant here and a row in the table of SoundCatalogue.cpp.
 */
#pragma once

#include "varesk/media/MediaPlayer.h"

namespace currentGame {

using varesk::SND_BUTTON_CLICK;
inline constexpr const char* SND_MOV_FOOT = "SND_MOV_FOOT";
inline constexpr const char* SND_MOV_TANK = "SND_MOV_TANK";
// Attack::playSound builds these ids from text instead of using the constants, so the strings must
// keep the form "SND_ATK_", type, number. A fourth sword sound would also need SWORD_SOUNDS raised
// there.
inline constexpr const char* SND_ATK_SWORD1 = "SND_ATK_SWORD1";
inline constexpr const char* SND_ATK_SWORD2 = "SND_ATK_SWORD2";
inline constexpr const char* SND_ATK_SWORD3 = "SND_ATK_SWORD3";
inline constexpr const char* SND_ATK_SPELL1 = "SND_ATK_SPELL1";
inline constexpr const char* SND_ATK_ARROW1 = "SND_ATK_ARROW1";
inline constexpr const char* SND_ATK_OGRE1 = "SND_ATK_OGRE1";
inline constexpr const char* SND_ATK_CANNON1 = "SND_ATK_CANNON1";
inline constexpr const char* SND_EXPLOSION_LIGHT = "SND_EXPLOSION_LIGHT";
inline constexpr const char* SND_SHOW_TARGET = "SND_SHOW_TARGET";
inline constexpr const char* SND_POWER_UP = "SND_POWER_UP";
inline constexpr const char* SND_POWER_DOWN = "SND_POWER_DOWN";
inline constexpr const char* SND_NO_BONUS = "SND_NO_BONUS";
inline constexpr const char* SND_BUTTON_OVER = "SND_BUTTON_OVER";
inline constexpr const char* SND_CAN_ATTACK = "SND_CAN_ATTACK";
inline constexpr const char* SND_BATTLE_WON = "SND_BATTLE_WON";
inline constexpr const char* SND_BATTLE_LOST = "SND_BATTLE_LOST";
inline constexpr const char* SND_STRATEGIC_COMBAT = "SND_STRATEGIC_COMBAT";
inline constexpr const char* SND_MARCHING = "SND_MARCHING";
inline constexpr const char* SND_UNDER_ATTACK = "SND_UNDER_ATTACK";
inline constexpr const char* SND_NOTIFICATION = "SND_NOTIFICATION";
inline constexpr const char* SND_UNIT_TRAINED = "SND_UNIT_TRAINED";
inline constexpr const char* SND_REWARD_AVAILABLE = "SND_REWARD_AVAILABLE";
// What makes these two music is the flag in their table rows, not the prefix.
inline constexpr const char* MUSIC_STRATEGIC = "MUSIC_STRATEGIC";
inline constexpr const char* MUSIC_BATTLE = "MUSIC_BATTLE";

/// The sounds above with their files.
std::span<const varesk::CataloguedSound> soundCatalogue();

/// Hands the sounds above, and the sound options of the loaded player record, to the media player.
void installSoundCatalogue();

}  // namespace currentGame
