/*
 * Hands motion calls straight to the widget, which must not be null; only the destructor accepts
 * null.
 */
#include "widgets/GLMobileBase.h"

#include "widgets/GLObject.h"

t_GLMobile::~t_GLMobile() { delete m_pObject; }

BOOL t_GLMobile::IsActive() { return m_pObject->IsActive(); }

void t_GLMobile::DeActive() { m_pObject->DeActive(); }

void t_GLMobile::Active() { m_pObject->Active(); }

void t_GLMobile::Move(int x, int y) { m_pObject->MoveTo(x, y); }
