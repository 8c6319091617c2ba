#pragma once

/// Moves the virtual clock in one jump, then lets timers, tweens and services catch up.
void passSeconds(double seconds);
