#pragma once

namespace currentGame {

/// The kinds of random reward. What each is worth stands in the generator's table, not in its name.
enum class RewardType {
    TIMED_1_DAY,
    TIMED_60_MIN,
    TIMED_30_MIN,
    TIMED_15_MIN,
    DIAMOND_20,
    DIAMOND_10,
    DIAMOND_6,
    DIAMOND_1,
    UNITS_2_TIER_1,
    UNITS_2_TIER_2,
    UNITS_3_TIER_3,
    UNITS_3_TIER_4,
    UNITS_3_TIER_5,
    UNITS_5_TIER_5,
    HERO_1_TIER_1,
    HERO_1_TIER_2,
    HERO_1_TIER_3,
    HERO_1_TIER_4,
    HERO_1_TIER_5,
    GOD_1_TIER_1,
    GOD_1_TIER_2,
    GOD_1_TIER_3,
    GOD_1_TIER_4,
    GOD_1_TIER_5,
    MONSTER_1_TIER_1,
    MONSTER_1_TIER_2,
    MONSTER_1_TIER_3,
    MONSTER_1_TIER_4,
    MONSTER_1_TIER_5,
};

}  // namespace currentGame
