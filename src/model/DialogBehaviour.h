#pragma once

namespace zolt {

class DialogControls;

// Something a dialog does while it is open: when it starts, when a list's
// selection changes, when a box or button is clicked. A behaviour may change
// its record and enable, disable, check, fill or repaint controls.
class DialogBehaviour {
public:
    virtual ~DialogBehaviour() = default;
    virtual void Run(DialogControls& controls) = 0;
};

} // namespace zolt
