/*
 * Couples a text buffer with an inner label that displays it. Typed bytes go to m_Text, m_strShown
 * is rebuilt from it with mask and caret, and Show passes that string to the label. While the box
 * has the focus, m_strShown ends in the caret; SetFocus and KillFocus add and remove it to keep
 * that true.
 */
#include "widgets/GLEditBox.h"

#include "widgets/GLLabel.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

GLEditBox::GLEditBox(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     COLORREF colour, BOOL masked, int charWidth, int charHeight,
                     const char* face, BOOL visible) {
    // The label enters the draw list first, directly below the edit box.
    m_pLabel = new GLLabel(baseId, screen, left, top, right, bottom, "", colour, charWidth,
                           charHeight, face, TRUE);
    m_pScreen = screen;
    SetShown(visible);
    // Set directly because the SetRect override would also reposition the label, which already has
    // this rectangle.
    m_rcRect = RECT{left, top, right, bottom};
    m_nBaseID = baseId;
    m_bMasked = masked;
    if (m_pScreen) m_pScreen->AddObject(this, GLK_EDIT);
}

GLEditBox::~GLEditBox() {
    if (m_pScreen) m_pScreen->RemoveObject(this);
    delete m_pLabel;
}

bool GLEditBox::HasFocus() const { return m_pScreen && m_pScreen->GetFocusObject() == this; }

void GLEditBox::Show() { m_pLabel->ChangeText(m_strShown.c_str()); }

void GLEditBox::ClearText() {
    m_Text.Clear();
    m_strShown = HasFocus() ? "_" : "";
    Show();
}

void GLEditBox::OnChar(WPARAM wParam, LPARAM) {
    unsigned char c = static_cast<unsigned char>(wParam & 0xFF);
    switch (c) {
    case 8:
        if (!m_Text.Backspace()) return;
        break;
    case 13: {
        // The frame reads the text later: hand it a copy that typing cannot change.
        m_Entered.push_back(m_Text.Text());
        // Dropping the front of a deque leaves the other strings in place, so the pointers sent
        // for them stay valid. The 17th Enter frees the first text.
        if (m_Entered.size() > kKeptEntries) m_Entered.pop_front();
        const std::string& sent = m_Entered.back();
        Notify(GLN_ENTER, WPARAM(sent.size()), reinterpret_cast<LPARAM>(sent.c_str()));
        return;
    }
    case 27:
        return;
    default:
        // Also false for the first byte of a double-byte character: nothing is shown until the
        // second arrives.
        if (!m_Text.Type(c)) return;
        break;
    }
    m_strShown = m_Text.Shown(m_bMasked != FALSE, HasFocus());
    Show();
}

void GLEditBox::SetFocus(WPARAM wParam, LPARAM lParam) {
    if (!m_pScreen) return;
    // Must run before the caret is added. If this box already has the focus, it first removes its
    // own caret, so the text never gains a second one.
    if (GLObject* old = m_pScreen->GetFocusObject()) old->KillFocus(wParam, lParam);
    m_strShown += "_";
    Show();
    m_pScreen->SetFocusObject(this);
}

void GLEditBox::KillFocus(WPARAM, LPARAM) {
    // Without the focus there is no caret, and the pop below would cut off a byte of the text.
    if (!HasFocus()) return;
    if (!m_strShown.empty()) m_strShown.pop_back();
    Show();
    m_pScreen->SetFocusObject(nullptr);
}

void GLEditBox::Draw() { m_pLabel->Draw(); }

void GLEditBox::DeActive() {
    m_bActive = FALSE;
    if (m_pScreen) m_pScreen->SetHoverTick(m_pScreen->Now());
    m_pLabel->DeActive();
}

void GLEditBox::MoveTo(int x, int y) {
    GLObject::MoveTo(x, y);
    // The label keeps its own position and does the drawing, so it has to follow every move.
    m_pLabel->MoveTo(x, y);
}

void GLEditBox::SetRect(int left, int top, int right, int bottom) {
    GLObject::SetRect(left, top, right, bottom);
    m_pLabel->SetRect(left, top, right, bottom);
}
