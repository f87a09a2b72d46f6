/*
 * Keeps the stored lines apart from the label rows that show them. Relayout maps lines to rows
 * starting from m_nFirst and runs after each added line and each scroll, while moving or resizing
 * calls PlaceRows, which shifts the labels and leaves their text alone. The rows are taken off the
 * screen's object list at construction, so activation, drawing, restoring and clicks reach them
 * through the list box.
 */
#include "widgets/GLListBox.h"

#include "widgets/GLLabel.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

GLListBox::GLListBox(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     COLORREF colour, int charWidth, int charHeight, const char* face,
                     BOOL order, BOOL visible)
    : m_nCharWidth(charWidth), m_nCharHeight(charHeight), m_strFace(face ? face : "") {
    m_pScreen = screen;
    int pitch = charHeight + 1;
    // Only whole rows count: a height of 100 with 15 pixel characters has a pitch of 16 and gives
    // 6 rows. The two tests prevent a division by zero and yield no rows for an empty rectangle.
    m_nRowsPerPage = pitch > 0 && bottom > top ? (bottom - top) / pitch : 0;
    for (int r = 0; r < m_nRowsPerPage; ++r) {
        auto* row = new GLLabel(baseId, screen, left, top + r * pitch, right, top + (r + 1) * pitch,
                                "", colour, charWidth, charHeight, face, TRUE);
        if (screen) screen->RemoveObject(row);  // the list box draws its rows itself
        m_vRows.push_back(row);
    }
    SetShown(visible);
    m_bOrder = order;
    m_nBaseID = baseId;
    m_rcRect = RECT{left, top, right, bottom};
    if (m_pScreen) m_pScreen->AddObject(this, GLK_EDIT);
}

GLListBox::~GLListBox() {
    if (m_pScreen) m_pScreen->RemoveObject(this);
    for (GLLabel* row : m_vRows) delete row;
}

const GLListBox::Line* GLListBox::GetLine(int i) const {
    return i >= 0 && i < GetLineCount() ? &m_vLines[size_t(i)] : nullptr;
}

GLLabel* GLListBox::GetRow(int r) const {
    return r >= 0 && r < int(m_vRows.size()) ? m_vRows[size_t(r)] : nullptr;
}

int GLListBox::AddString(const char* text, int index) { return AddString(text, 0xFFFFFF, index); }

int GLListBox::AddString(const char* text, COLORREF colour, int index) {
    Line line{text ? text : "", m_strFace, colour, m_nCharWidth, m_nCharHeight};
    int count = GetLineCount();
    int result;
    if (index < 0) {  // append, dropping the oldest line past the maximum
        // The drop comes before the append, so a full list of 30 stays at 30. m_nFirst is left
        // alone, so the page then shows lines one newer.
        if (count >= m_nMaxLines) m_vLines.erase(m_vLines.begin());
        m_vLines.push_back(std::move(line));
        result = GetLineCount();
    } else if (index < count) {
        m_vLines.insert(m_vLines.begin() + index, std::move(line));
        result = index;
    } else {
        m_vLines.push_back(std::move(line));
        result = GetLineCount();
    }
    Relayout();
    return result;
}

void GLListBox::ShowLine(GLLabel* row, const Line& line) {
    row->SetFont(line.face.c_str(), line.colour, line.charWidth, line.charHeight);
    row->ChangeText(line.text.c_str());
}

void GLListBox::Relayout() {
    int count = GetLineCount();
    // Counts the lines from m_nFirst to the end, at most one page; a start past the end would make
    // it negative, hence the clamp.
    int shown = count - m_nFirst < m_nRowsPerPage ? count - m_nFirst : m_nRowsPerPage;
    if (shown < 0) shown = 0;
    for (int r = 0; r < m_nRowsPerPage; ++r) {
        GLLabel* row = m_vRows[size_t(r)];
        int line = m_bOrder ? (r < shown ? m_nFirst + shown - 1 - r : -1) : m_nFirst + r;
        if (line >= 0 && line < count)
            ShowLine(row, m_vLines[size_t(line)]);
        else
            row->ChangeText("");
    }
}

void GLListBox::ScrollUp() {
    m_nFirst = m_nFirst - m_nRowsPerPage < 0 ? 0 : m_nFirst - m_nRowsPerPage;
    Relayout();
}

void GLListBox::ScrollDown() {
    // Moves on only if a further page has lines: 10 lines in 4 rows start at 0, 4, then 8 and stay
    // there, leaving a partly filled page.
    if (m_nFirst + m_nRowsPerPage < GetLineCount()) m_nFirst += m_nRowsPerPage;
    Relayout();
}

// Stops as soon as the last line fits, so 10 lines in 4 rows start at 6 and fill the page. It
// never moves back, and the first test keeps the start on an existing line when there are no rows.
void GLListBox::ScrollToEnd() {
    while (m_nFirst + 1 < GetLineCount() && m_nFirst + m_nRowsPerPage < GetLineCount()) ++m_nFirst;
    Relayout();
}

void GLListBox::PlaceRows() {
    // Uses the list's own character height, not that of the line shown. The number of rows stays
    // as constructed, whatever the new rectangle.
    int pitch = m_nCharHeight + 1;
    for (int r = 0; r < m_nRowsPerPage; ++r)
        m_vRows[size_t(r)]->SetRect(m_rcRect.left, m_rcRect.top + r * pitch, m_rcRect.right,
                                    m_rcRect.top + (r + 1) * pitch);
}

void GLListBox::MoveTo(int x, int y) {
    GLObject::MoveTo(x, y);
    PlaceRows();
}

void GLListBox::SetRect(int left, int top, int right, int bottom) {
    GLObject::SetRect(left, top, right, bottom);
    PlaceRows();
}

void GLListBox::Active() {
    for (GLLabel* row : m_vRows) row->Active();
    GLObject::Active();
}

void GLListBox::DeActive() {
    for (GLLabel* row : m_vRows) row->DeActive();
    GLObject::DeActive();
}

void GLListBox::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    POINT pt = ScaledPoint(lParam);
    for (int r = m_nRowsPerPage - 1; r >= 0; --r) {
        GLLabel* row = m_vRows[size_t(r)];
        if (!row->IsActive() || !row->PtIn(pt.x, pt.y)) continue;
        if (row->IsPixelTest() && row->IsTransparentAt(wParam, lParam)) continue;
        Notify(GLN_LISTCLICK, WPARAM(r), LPARAM(m_nFirst));
        return;
    }
    GLObject::OnLButtonDown(wParam, lParam);
}

void GLListBox::Draw() {
    for (GLLabel* row : m_vRows) row->Draw();
}

void GLListBox::Restore() {
    for (GLLabel* row : m_vRows) row->Restore();
}
