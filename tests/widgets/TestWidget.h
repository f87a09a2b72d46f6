// A plain widget on a screen that records which of its handlers ran.
#pragma once

#include <string>
#include <vector>

#include "widgets/GLObject.h"
#include "widgets/GLScreen.h"

class TestWidget : public GLObject {
public:
    // The base fields are filled before AddObject, so the screen never receives a half-set widget.
    // The screen is given a plain pointer to this object, and tests let the widget go before its
    // screen.
    TestWidget(GLScreen* screen, const char* name, int baseId, RECT rc, bool active = true)
        : m_Name(name) {
        m_pScreen = screen;
        m_nBaseID = baseId;
        m_rcRect = rc;
        if (!active) DeActive();
        screen->AddObject(this, 0);
    }

    // Like the other handlers here, it logs before calling the base, so any logged handler the
    // base sets off appears after this entry.
    void OnLButtonDown(WPARAM w, LPARAM l) override {
        Log("down");
        GLObject::OnLButtonDown(w, l);
    }
    void OnLButtonUp(WPARAM w, LPARAM l) override {
        Log("up");
        GLObject::OnLButtonUp(w, l);
    }
    void OnRButtonUp(WPARAM w, LPARAM l) override {
        Log("rup");
        GLObject::OnRButtonUp(w, l);
    }
    void OnMouseMove(WPARAM w, LPARAM l) override {
        Log("move");
        GLObject::OnMouseMove(w, l);
    }
    void OnMouseLeave(WPARAM w, LPARAM l) override {
        Log("leave");
        GLObject::OnMouseLeave(w, l);
    }
    void OnChar(WPARAM w, LPARAM l) override {
        Log("char");
        GLObject::OnChar(w, l);
    }
    void OnKeyDown(WPARAM w, LPARAM l) override {
        Log("keydown");
        GLObject::OnKeyDown(w, l);
    }
    void SetFocus(WPARAM w, LPARAM l) override {
        Log("focus");
        GLObject::SetFocus(w, l);
    }
    void KillFocus(WPARAM w, LPARAM l) override {
        Log("kill");
        GLObject::KillFocus(w, l);
    }

    // A hole (screen coordinates) where the widget shows the colour key.
    BOOL IsTransparentAt(WPARAM, LPARAM l) override {
        // Each coordinate is an unsigned 16-bit half of l, so -1 would read as 65535. The right
        // and bottom edges are outside the hole, which makes the initial all-zero hole match no
        // point.
        int x = int(l & 0xFFFF), y = int((l >> 16) & 0xFFFF);
        return x >= m_Hole.left && x < m_Hole.right && y >= m_Hole.top && y < m_Hole.bottom;
    }
    void SetHole(RECT hole) { m_Hole = hole; }
    // Separate from SetHole: setting a hole leaves this flag as it was.
    void SetPixelTest(BOOL on) { m_bPixelTest = on; }

    // One list serves all widgets, so entries such as "W.down" keep their order across widgets. It
    // outlives each test; the reference lets a test clear it before counting.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }

private:
    int Log(const char* what) {
        Calls().push_back(m_Name + "." + what);
        return 0;
    }
    std::string m_Name;
    RECT m_Hole{0, 0, 0, 0};
};
