/*
 * Splits a number into digits of the given base and sets one sprite frame for each. SetValue does
 * the work; showing and hiding are separate, and null sprites are skipped.
 */
#include "panels/t_NumericCtrl.h"

#include "widgets/GLSprite.h"

t_NumericCtrl::t_NumericCtrl(int base, int digits, BOOL hideLeading, GLSprite* const* sprites)
    : m_nBase(base < 2 ? 10 : base),
      m_nDigits(digits < 1 ? 1 : digits),
      m_bHideLeading(hideLeading),
      m_pDigit(new int[size_t(m_nDigits)]()),
      m_ppSprite(new GLSprite*[size_t(m_nDigits)]()) {
    for (int i = 0; sprites && i < m_nDigits; ++i) m_ppSprite[i] = sprites[i];
}

t_NumericCtrl::~t_NumericCtrl() {
    delete[] m_pDigit;
    delete[] m_ppSprite;
}

int t_NumericCtrl::GetFrame(int i) const {
    if (i < 0 || i >= m_nDigits) return -1;
    bool leading = true;
    for (int p = 0; p <= i; ++p) {
        if (m_pDigit[p] != 0) leading = false;
        // The last position is never blanked, so 0 stays visible. In base 10 with three digits and
        // hidden leading zeros, 45 gives frames 10, 4, 5.
        if (p == i) return (leading && m_bHideLeading && p != m_nDigits - 1) ? m_nBase : m_pDigit[p];
    }
    return -1;
}

void t_NumericCtrl::SetValue(int value) {
    if (value == m_nValue) return;
    m_nValue = value;
    for (int i = 0; i < m_nDigits; ++i) m_pDigit[i] = 0;
    // Filled from the right, and digits that do not fit are lost: on two positions 123 shows 23. A
    // negative value leaves all zeros.
    for (int i = m_nDigits - 1; value > 0 && i >= 0; --i) {
        m_pDigit[i] = value % m_nBase;
        value /= m_nBase;
    }
    for (int i = 0; i < m_nDigits; ++i)
        if (m_ppSprite[i]) m_ppSprite[i]->SetFrame(GetFrame(i));
}

void t_NumericCtrl::Active() {
    for (int i = 0; i < m_nDigits; ++i)
        if (m_ppSprite[i]) m_ppSprite[i]->Active();
}

void t_NumericCtrl::DeActive() {
    for (int i = 0; i < m_nDigits; ++i)
        if (m_ppSprite[i]) m_ppSprite[i]->DeActive();
}
