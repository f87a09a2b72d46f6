// A number shown on a row of digit sprites, most significant first. Each sprite's frame d
// shows digit d and frame `base` is blank; leading zeros show blank when asked.
#pragma once

#include <vector>

#include "platform/win_types.h"

class GLSprite;

class t_NumericCtrl {
public:
    // The sprites belong to the panel; the control keeps their pointers only.
    t_NumericCtrl(int base, int digits, BOOL hideLeading, GLSprite* const* sprites);
    t_NumericCtrl(const t_NumericCtrl&) = delete;
    t_NumericCtrl& operator=(const t_NumericCtrl&) = delete;
    virtual ~t_NumericCtrl();

    void SetValue(int value);
    void Active();
    void DeActive();
    int GetValue() const { return m_nValue; }
    // The frame digit position i shows (what SetValue chose).
    int GetFrame(int i) const;

    int m_nValue = -1;
    int m_nBase;
    int m_nDigits;
    BOOL m_bHideLeading;
    int* m_pDigit;
    GLSprite** m_ppSprite;
};
