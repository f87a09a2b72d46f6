// The main frame: the game's one top-level window. Its methods are spread over the game's
// subsystems (frame, session, scene, panels, shop); each owns one section below and one
// include block here, and defines its methods in its own folder's sources. The other folders
// see one another's types only through this header.
#pragma once

#include <vector>

// ---- includes: frame
#include "platform/FrameWindow.h"
#include "platform/MessageMap.h"

// ---- includes: session

// ---- includes: scene

// ---- includes: panels

// ---- includes: shop

class CMainFrame : public platform::FrameWindow {
public:
    using MessageEntry = platform::MessageMapEntry<CMainFrame>;
    using MessageEntries = std::vector<MessageEntry>;

    // ======== frame ========
    // The whole message map, assembled once from the frame's own entries and each
    // subsystem's contributions below (frame/MainFrameMessageMap.cpp).
    static const platform::MessageMap<CMainFrame>& GetMessageMap();
    static MessageEntries FrameMessageEntries();
    // The start-up steps (InitDirectX, Initialize) are assembled the same way: the frame
    // declares the step table type and its own steps here, each subsystem its contribution
    // in its section.

protected:
    bool OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // ======== session ========
public:
    static MessageEntries SessionMessageEntries();

    // ======== scene ========
public:
    static MessageEntries SceneMessageEntries();

    // ======== panels ========
public:
    static MessageEntries PanelsMessageEntries();

    // ======== shop ========
public:
    static MessageEntries ShopMessageEntries();
};
