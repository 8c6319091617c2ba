#pragma once

#include "platform/toolkit/controls/Range.h"

namespace platform::toolkit {

/// A track that fills up to the position: from the left, or from the bottom.
class Progress : public Range {
protected:
    Progress(std::string type, bool vertical);

    void arrange(const Rectangle& inner) override;
    /// Lays out the track, and fills that part of it.
    void fill(const Rectangle& inner, double fraction);

private:
    Component& _track;
    Component& _value;
    bool _vertical;
};

class HProgress : public Progress {
public:
    HProgress() : Progress("HProgress", false) {}
};

class VProgress : public Progress {
public:
    VProgress() : Progress("VProgress", true) {}
};

}  // namespace platform::toolkit
