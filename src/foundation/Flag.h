// An on/off switch for the frame's game-state switches.
#pragma once

class t_Flag {
public:
    void Set() { m_bValue = true; }
    void Clear() { m_bValue = false; }
    bool IsSet() const { return m_bValue; }
    bool IsClear() const { return !m_bValue; }

    // Read and written directly by a few dispatch paths.
    bool m_bValue = false;
};
