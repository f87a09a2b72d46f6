/*
 * Keeps widgets and data in two parallel arrays and shows one page of entries starting at
 * m_nFirst. Add and RemoveLast work at the end of the list only; scrolling deactivates the old
 * page, moves m_nFirst and places the new page at the fixed points. Setup must run before the
 * first Add, since the capacity starts at 0.
 */
#include "widgets/PagedList.h"

#include "widgets/GLObject.h"

template <>
void t_PagedList<void>::Release(void* data) {
    std::free(data);
}

template <>
void t_PagedList<std::string>::Release(std::string* data) {
    delete data;
}

template <>
void t_PagedList<int>::Release(int* data) {
    delete data;
}

template <class Data>
t_PagedList<Data>::~t_PagedList() {
    for (int i = 0; i < m_nCount; ++i) {
        delete m_pWidgets[size_t(i)];
        Release(m_pData[size_t(i)]);
    }
}

template <class Data>
void t_PagedList<Data>::Setup(int capacity, int pageSize, const POINT* positions) {
    m_nCapacity = capacity < 0 ? 0 : capacity;
    m_nPageSize = pageSize < 0 ? 0 : pageSize;
    // Earlier entries are forgotten here, not deleted, so Setup belongs on an empty list.
    m_nCount = 0;
    m_nFirst = 0;
    m_nCurrent = -1;
    m_pData.assign(size_t(m_nCapacity), nullptr);
    m_pWidgets.assign(size_t(m_nCapacity), nullptr);
    if (positions)
        m_Positions.assign(positions, positions + m_nPageSize);
    else
        m_Positions.assign(size_t(m_nPageSize), POINT{0, 0});
}

template <class Data>
Data* t_PagedList<Data>::GetData(int i, BOOL absolute) {
    int index = Index(i, absolute);
    if (index < 0 || index >= m_nCount) return nullptr;
    // Reading also selects: a valid index becomes the current entry, an invalid one leaves it
    // unchanged.
    m_nCurrent = index;
    return m_pData[size_t(index)];
}

template <class Data>
GLObject* t_PagedList<Data>::GetWidget(int i, BOOL absolute) {
    int index = Index(i, absolute);
    if (index < 0 || index >= m_nCount) return nullptr;
    m_nCurrent = index;
    return m_pWidgets[size_t(index)];
}

template <class Data>
int t_PagedList<Data>::Add(GLObject* widget, Data* data) {
    // On -1 nothing is stored and the caller still owns both pointers.
    if (m_nCount >= m_nCapacity) return -1;
    m_pWidgets[size_t(m_nCount)] = widget;
    m_pData[size_t(m_nCount)] = data;
    int row = m_nCount - m_nFirst;
    ++m_nCount;
    if (!widget) return 0;
    if (row < 0 || row >= m_nPageSize) {  // off the page (a page scrolled past the end too)
        widget->DeActive();
    } else {
        widget->Active();
        widget->MoveTo(m_Positions[size_t(row)].x, m_Positions[size_t(row)].y);
    }
    return 0;
}

template <class Data>
void t_PagedList<Data>::DeactivateRange(int from, int to) {
    for (int i = from < 0 ? 0 : from; i < to && i < m_nCount; ++i)
        if (GLObject* w = m_pWidgets[size_t(i)]) w->DeActive();
}

template <class Data>
void t_PagedList<Data>::PlacePage() {
    for (int i = m_nFirst; i < PageEnd(); ++i) {
        GLObject* w = m_pWidgets[size_t(i)];
        if (!w) continue;
        const POINT& p = m_Positions[size_t(i - m_nFirst)];
        w->MoveTo(p.x, p.y);
        w->Active();
    }
}

template <class Data>
int t_PagedList<Data>::RemoveLast(int n) {
    if (n < 0 || n > m_nCount) return -1;
    if (m_nCount == 0) return 0;
    for (int i = m_nCount - n; i < m_nCount; ++i) {
        delete m_pWidgets[size_t(i)];
        Release(m_pData[size_t(i)]);
        m_pWidgets[size_t(i)] = nullptr;
        m_pData[size_t(i)] = nullptr;
    }
    m_nCount -= n;
    if (m_nCurrent >= m_nCount) m_nCurrent = -1;
    int oldFirst = m_nFirst;
    // Pulls the page back so that it stays full. With 12 entries, 5 rows and first 7, removing 3
    // leaves 9 and first becomes 4. The old rows are deactivated before PlacePage, because entries
    // 7 and 8 are on both pages.
    if (m_nFirst + m_nPageSize > m_nCount) m_nFirst = m_nCount - m_nPageSize;
    if (m_nFirst < 0) m_nFirst = 0;
    DeactivateRange(oldFirst, oldFirst + m_nPageSize);
    PlacePage();
    return 0;
}

template <class Data>
void t_PagedList<Data>::ScrollTo(int first) {
    // There is no upper limit: a first past the end gives an empty page.
    if (first < 0) first = 0;
    DeactivateRange(m_nFirst, PageEnd());
    m_nFirst = first;
    PlacePage();
}

template <class Data>
void t_PagedList<Data>::HidePage() {
    DeactivateRange(m_nFirst, PageEnd());
}

template <class Data>
void t_PagedList<Data>::ShowPage() {
    // Activates without moving, as the rows were placed earlier.
    for (int i = m_nFirst; i < PageEnd(); ++i)
        if (GLObject* w = m_pWidgets[size_t(i)]) w->Active();
}

// The members are defined in this source, so each data type needs an instantiation here and a
// Release of its own.
template class t_PagedList<void>;
template class t_PagedList<std::string>;
template class t_PagedList<int>;
