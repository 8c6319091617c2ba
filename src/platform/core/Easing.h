#pragma once

namespace platform {

/// Maps the elapsed share of a tween, 0 to 1, to the share of the way covered.
using Easing = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double expoIn(double t);
double expoOut(double t);
double backIn(double t);
double backOut(double t);
double elasticOut(double t);
}  // namespace ease

}  // namespace platform
