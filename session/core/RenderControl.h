#pragma once

// The game manager starts the render system when it is made and stops it
// when it goes. The scene subsystem registers its control at load; with none
// registered there is nothing to start.
class RenderControl {
public:
    virtual ~RenderControl() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

void setRenderControl(RenderControl* control);  // the registrant keeps ownership
RenderControl* getRenderControl();
