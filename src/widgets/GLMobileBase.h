// What the motion controller moves: asked whether it is active and told where to go.
#pragma once

#include "platform/win_types.h"

class GLObject;

class GLMobileBase {
public:
    virtual BOOL IsActive() = 0;
    virtual void DeActive() = 0;
    virtual void Active() = 0;
    virtual void Move(int x, int y) = 0;
    virtual ~GLMobileBase() = default;
};

// Holds one widget (owned) and forwards to it.
class t_GLMobile : public GLMobileBase {
public:
    explicit t_GLMobile(GLObject* widget) : m_pObject(widget) {}
    t_GLMobile(const t_GLMobile&) = delete;
    t_GLMobile& operator=(const t_GLMobile&) = delete;
    ~t_GLMobile() override;

    BOOL IsActive() override;
    void DeActive() override;
    void Active() override;
    void Move(int x, int y) override;
    GLObject* GetObject() const { return m_pObject; }

private:
    GLObject* m_pObject;
};
