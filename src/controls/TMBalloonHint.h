#pragma once

#include "controls/BalloonHint.h"

// The balloon component with a switch that edit controls read before they show
// their help balloon on focus.
class TTMBalloonHint : public TBalloonHint {
    Q_OBJECT

public:
    using TBalloonHint::TBalloonHint;

    bool ShowBalloonHint() const { return showBalloonHint_; }
    void setShowBalloonHint(bool Show) { showBalloonHint_ = Show; }

private:
    bool showBalloonHint_ = true;
};
