/*
 * Turns text cells into the shape and the numbers of a growth curve; "6,20E+06" becomes "6.20E+06"
 * before parsing and so reads as 6200000.
 */
#include "currentGame/idle/utils/IdleUtils.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace currentGame {

FunctionType IdleUtils::parseFunctionType(std::string_view text) {
    return text == "LINEAL" ? FunctionType::LINEAR : FunctionType::EXPONENTIAL;
}

double IdleUtils::parseFloatValue(std::string_view text) {
    return platform::parseLeadingNumber(platform::replaceAll(text, ",", "."));
}

}  // namespace currentGame
