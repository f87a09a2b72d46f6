// A long list of widgets of which one page of rows is on screen, each row at a fixed place.
// Every entry owns its widget and a data block; PagedList, PagedStringList and PagedIntList
// differ only in how the data is released.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win_types.h"

class GLObject;

template <class Data>
class t_PagedList {
public:
    t_PagedList() = default;
    t_PagedList(const t_PagedList&) = delete;
    t_PagedList& operator=(const t_PagedList&) = delete;
    virtual ~t_PagedList();

    // Capacity entries, a page of pageSize rows at the given left-top points.
    void Setup(int capacity, int pageSize, const POINT* positions);

    Data* GetData(int i, BOOL absolute);
    GLObject* GetWidget(int i, BOOL absolute);
    int Add(GLObject* widget, Data* data);
    int RemoveLast(int n);
    void ScrollTo(int first);
    void HidePage();
    void ShowPage();

    int GetCount() const { return m_nCount; }
    int GetFirst() const { return m_nFirst; }
    int GetCurrent() const { return m_nCurrent; }
    int GetPageSize() const { return m_nPageSize; }

protected:
    static void Release(Data* data);
    int Index(int i, BOOL absolute) const { return absolute ? i : m_nFirst + i; }
    int PageEnd() const { return m_nFirst + m_nPageSize < m_nCount ? m_nFirst + m_nPageSize : m_nCount; }
    void PlacePage();
    void DeactivateRange(int from, int to);

    std::vector<Data*> m_pData;
    std::vector<GLObject*> m_pWidgets;
    std::vector<POINT> m_Positions;
    int m_nCurrent = -1;
    int m_nFirst = 0;
    int m_nPageSize = 0;
    int m_nCapacity = 0;
    int m_nCount = 0;
};

// Data blocks allocated with std::malloc.
using PagedList = t_PagedList<void>;
// One string per entry.
using PagedStringList = t_PagedList<std::string>;
// One number per entry, made with new (the score sheet's counts).
using PagedIntList = t_PagedList<int>;

template <>
void t_PagedList<void>::Release(void* data);
template <>
void t_PagedList<std::string>::Release(std::string* data);
template <>
void t_PagedList<int>::Release(int* data);

extern template class t_PagedList<void>;
extern template class t_PagedList<std::string>;
extern template class t_PagedList<int>;
