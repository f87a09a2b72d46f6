// What every panel builder and panel operation shares: the screen and archives a builder
// works on, the result of a build, making a widget into its holder, and the three panel
// operations on single widgets (show, hide, bring to the top of the draw list).
#pragma once

#include <new>
#include <string>
#include <utility>

#include "foundation/OwnerPtr.h"
#include "platform/win_types.h"
#include "widgets/GLFatal.h"
#include "widgets/GLObject.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

class GLResource;
class GLMotionType;

namespace panels {

// Caption of every failure box of the panels.
extern const char* const kHallTitle;

struct BuildContext {
    GLScreen* screen = nullptr;
    GLResource* res01 = nullptr;      // resource\kova0001.wad
    GLResource* res02 = nullptr;      // resource\kova0002.wad
    GLResource* resGuild = nullptr;   // resource\guild.wad
    GLResource* resEmotion = nullptr; // resource\emotion.wad
    GLMotionType* motion = nullptr;
};

// The outcome of a builder or of an operation that creates widgets. A failure with a text is
// shown in a box; one without a text was reported already. The frame closes after either,
// and the program ends with a failure status.
struct BuildStatus {
    bool ok = true;
    std::string text;
    static BuildStatus Done() { return {}; }
    static BuildStatus Fail(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

// "Failed to create " + the widget's class and member expression.
inline BuildStatus CreateFailure(const char* what) { return BuildStatus::Fail(std::string("Failed to create ") + what); }
// A layout text that could not be read: missing (already reported by the extraction) or
// short or malformed (reported with the file's name).
inline BuildStatus LayoutFailure(const char* text, const char* file) {
    return BuildStatus::Fail(text ? std::string("Failed to read ") + file : std::string());
}

// A widget made into its holder (which frees what it held); false when none was obtained.
template <class W, class... A>
bool Make(t_OwnerPtr<W>& holder, A&&... args) {
    holder.Assign(new (std::nothrow) W(std::forward<A>(args)...));
    return !holder.empty();
}

inline RECT Offset(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
inline RECT Offset(const RECT& r, POINT origin) { return Offset(r, origin.x, origin.y); }
inline bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
inline RECT RectOf(const GLObject* w) { return w ? w->GetRect() : RECT{0, 0, 0, 0}; }
inline int PointX(LPARAM lParam) { return int(short(lParam & 0xFFFF)); }
inline int PointY(LPARAM lParam) { return int(short((lParam >> 16) & 0xFFFF)); }

// "resource\" + a layout file's bitmap name.
inline std::string Resource(const std::string& name) { return "resource\\" + name; }

inline void Show(GLObject* w) {
    if (w) w->Active();
}
inline void Hide(GLObject* w) {
    if (w) w->DeActive();
}
inline bool Shown(const GLObject* w) { return w && w->IsActive(); }
template <class W>
void Show(const t_OwnerPtr<W>& h) { Show(h.get()); }
template <class W>
void Hide(const t_OwnerPtr<W>& h) { Hide(h.get()); }
template <class W>
bool Shown(const t_OwnerPtr<W>& h) { return Shown(h.get()); }

// Moves the widget to the end of the draw list (drawn last, on top); one that is not in the
// list (the screen ends the program for it) is left alone.
inline void ToTop(GLScreen* screen, GLObject* w) {
    if (screen && w && screen->IndexOf(w) >= 0) screen->MoveObjectTo(w, screen->GetObjectCount());
}
template <class W>
void ToTop(GLScreen* screen, const t_OwnerPtr<W>& h) { ToTop(screen, h.get()); }

}  // namespace panels
