#pragma once
#include <string>

class RenderNode;
class RenderSystem;

// Names the drawing back end, makes its render nodes and gives its system.
class RenderDriver {
public:
    virtual ~RenderDriver() = default;
    virtual RenderNode* createRenderNode() = 0;  // owned by the caller
    virtual RenderSystem* getRenderSystem() = 0;
    virtual bool isImmediate() = 0;
    virtual std::wstring name() = 0;
    virtual bool isReady() = 0;
};

class GDIRenderDriver : public RenderDriver {
public:
    RenderNode* createRenderNode() override;
    RenderSystem* getRenderSystem() override;
    bool isImmediate() override { return true; }
    std::wstring name() override { return L"GDI"; }
    bool isReady() override { return true; }
};

// Makes the device-context driver the current one and returns its system.
RenderSystem* initRenderSystem();
// The current driver's system and nodes (the driver is set up on first use
// when initRenderSystem has not run yet).
RenderSystem* getRenderSystem();
RenderNode* createRenderNode();
bool isRenderDriverReady();
RenderDriver* getRenderDriver();
