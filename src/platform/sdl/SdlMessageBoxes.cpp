/*
 * Shows a modal box through SDL and returns the Win32 id of the button pressed. The type's bits
 * choose the buttons and the icon, and DefaultAnswer gives both the Return key's button and the
 * answer when none was pressed.
 */
#include "platform/sdl/SdlMessageBoxes.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "platform/Codepage.h"

namespace platform::sdl {
namespace {

struct Button {
    int id;
    const char* label;
};

// A type not listed gets a lone OK. The order matters: Show takes the last button for Escape.
std::vector<Button> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "Yes"}, {IDNO, "No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

// SDL has three kinds of box, so a question or no icon at all shows as information.
Uint32 FlagsOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return SDL_MESSAGEBOX_ERROR;
    case MB_ICONEXCLAMATION: return SDL_MESSAGEBOX_WARNING;
    default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

}  // namespace

int SdlMessageBoxes::Show(const Window*, const std::string& text, const std::string& caption, UINT type) {
    // These strings must live until the box returns, as it holds only pointers into them.
    std::string utf8Text = Cp950ToUtf8(text);
    std::string utf8Caption = Cp950ToUtf8(caption);
    std::vector<Button> buttons = ButtonsOf(type);
    int fallback = DefaultAnswer(type);
    int escape = buttons.size() == 1 ? buttons[0].id : buttons.back().id;  // Cancel, No or Ignore
    std::vector<SDL_MessageBoxButtonData> data;
    for (const Button& b : buttons) {
        Uint32 flags = 0;
        // One button can carry both flags, as a lone OK does.
        if (b.id == fallback) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (b.id == escape) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back(SDL_MessageBoxButtonData{flags, b.id, b.label});
    }
    SDL_MessageBoxData box{};
    box.flags = FlagsOf(type);
    box.window = nullptr;
    box.title = utf8Caption.c_str();
    box.message = utf8Text.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    // Zero or less means no button: the ids are positive, and SDL reports -1 for a box closed
    // without a choice.
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) == 0 && pressed > 0) return pressed;
    // No button was pressed (the box could not be shown, or was closed): the default answer;
    // said where a terminal shows it, since the player may never have seen the question.
    std::fprintf(stderr, "kova: a message box could not be shown or was closed (%s), its default answer taken: "
                         "%s | %s\n", SDL_GetError(), utf8Caption.c_str(), utf8Text.c_str());
    return fallback;
}

}  // namespace platform::sdl
