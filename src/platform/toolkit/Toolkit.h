#pragma once

#include "platform/toolkit/ComponentRegistry.h"
#include "platform/toolkit/style/StyleSheet.h"

namespace platform::toolkit {

/// How a container changes from one child to another.
enum class Transition { NONE, FADE };

/// What all layouts share: the skin's rules, the element names and a few settings.
class Toolkit {
public:
    static constexpr double FADE_SECONDS = 0.3;

    static Toolkit& get_instance();

    /// Rules added here reach the components that are built afterwards.
    StyleSheet& get_styles() { return _styles; }
    void clearStyleCache() { _styles.clearCache(); }
    ComponentRegistry& get_registry() { return _registry; }

    /// The scale of the roots opened from now on.
    double get_scaleFactor() const { return _scaleFactor; }
    void set_scaleFactor(double factor) { _scaleFactor = factor; }

    Transition stackTransition = Transition::NONE, accordionTransition = Transition::NONE;

private:
    StyleSheet _styles;
    ComponentRegistry _registry;
    double _scaleFactor = 1;
};

}  // namespace platform::toolkit
