#pragma once

namespace currentGame {

/// The wait after diamonds were taken for a video, before they can be taken again. The player record keeps its end as
/// a moment on the wall clock, which is never further from now than the whole wait: with the clock found behind that
/// (it ran fast when the wait began, or it was set back since), the end comes back to now plus the wait.
class DiamondRefill {
public:
    /// Starts the wait from now.
    static void begin();
    /// Milliseconds until diamonds can be taken again; 0 or less when they can be taken now.
    static double get_millisecondsLeft();
    /// Brings the end of the wait within the whole wait of now, as every reading does.
    static void keepWithinWait();
};

}  // namespace currentGame
