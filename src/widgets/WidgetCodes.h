// Numbers the frame's message map and the screen's draw list depend on.
#pragma once

#include "platform/win_types.h"

// Notification base ids: 0x2EF8 + 0x130 * k, k = 0 .. 74, so that id + code never overlap.
constexpr int GL_BASE_ID_FIRST = 0x2EF8;
constexpr int GL_BASE_ID_STEP = 0x130;
constexpr int GL_BASE_ID_LAST_K = 74;
constexpr int GLBaseID(int k) { return GL_BASE_ID_FIRST + GL_BASE_ID_STEP * k; }
constexpr int GL_CURSOR_BASE_ID = 12345;

// Event codes added to a widget's base id.
enum GLEvent : int {
    GLN_DRAGBEGIN = 1,
    GLN_DRAGEND = 2,
    GLN_DROPPED = 3,
    GLN_ANIMEND = 4,
    GLN_LISTCLICK = 5,
    GLN_ENTER = 6,
    GLN_MOUSEMOVE = 7,
    GLN_LBUTTONUP = 8,
    GLN_LBUTTONDOWN = 9,
    GLN_RBUTTONUP = 10,
    GLN_KEYUP = 12,
    GLN_KEYDOWN = 13,
};

// Kind codes recorded in the draw list.
enum GLKind : int {
    GLK_LABEL = 1002,
    GLK_IMAGE = 1003,
    GLK_SPRITE = 1004,
    GLK_BUTTON = 1005,
    GLK_CHECKBOX = 1009,
    GLK_EDIT = 1011,
};
