/*
 * Keeps the draw list, whose order is both paint order and, read backwards, drop order. AddObject
 * appends, so a new widget lands on top, and duplicates are not checked.
 */
#include "widgets/GLFatal.h"
#include "widgets/GLObject.h"
#include "widgets/GLScreen.h"

void GLScreen::AddObject(GLObject* object, int kind) { m_vObjects.push_back(Entry{object, kind}); }

void GLScreen::RemoveObject(GLObject* object) {
    int i = IndexOf(object);
    if (i >= 0) m_vObjects.erase(m_vObjects.begin() + i);
}

GLObject* GLScreen::GetObjectAt(int index) const {
    if (index < 0 || index >= GetObjectCount()) return nullptr;
    return m_vObjects[size_t(index)].object;
}

int GLScreen::GetKindAt(int index) const {
    if (index < 0 || index >= GetObjectCount()) return 0;
    return m_vObjects[size_t(index)].kind;
}

int GLScreen::IndexOf(const GLObject* object) const {
    for (size_t i = 0; i < m_vObjects.size(); ++i)
        if (m_vObjects[i].object == object) return int(i);
    return -1;
}

void GLScreen::MoveObjectTo(GLObject* object, int n) {
    int i = IndexOf(object);
    if (i < 0 || n < 0 || n > GetObjectCount()) {
        GLFailAndExit("Error", "Assign wrong vector no", MB_OK);
    }
    // The entry is copied, inserted at n and its old slot erased; n counts positions before the
    // move. In A B C D, moving A to 2 gives B A C D. When n is below i the insert shifts the old
    // slot to i + 1.
    Entry e = m_vObjects[size_t(i)];
    m_vObjects.insert(m_vObjects.begin() + n, e);
    m_vObjects.erase(m_vObjects.begin() + (n < i ? i + 1 : i));
}

void GLScreen::ForgetObject(GLObject* object) {
    if (m_pHoverObject == object) m_pHoverObject = nullptr;
    if (m_pFocusObject == object) m_pFocusObject = nullptr;
    if (m_pDragObject == object) m_pDragObject = nullptr;
    // Walks backwards so erasing does not skip an entry, and removes every duplicate, where
    // RemoveObject takes only the first.
    for (size_t i = m_vObjects.size(); i-- > 0;)
        if (m_vObjects[i].object == object) m_vObjects.erase(m_vObjects.begin() + long(i));
}
