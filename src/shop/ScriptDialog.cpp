/*
 * Turns a resource script into a set of widgets and then places, shows, hit-tests and moves the
 * focus among them. LoadScript passes each dialog's sub-items to the derived class's
 * CreateSubItem, which can use the Create helpers; these append to m_vItems through AddItem. The
 * order of m_vItems matters throughout: later items are drawn on top, are hit first, and focus is
 * an index into it. m_pScreen and m_pArchive must be set before loading.
 */
#include "shop/ScriptDialog.h"

#include <memory>

#include "shop/ShopTexts.h"
#include "widgets/GLButton.h"
#include "widgets/GLFatal.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"

namespace {

// A dialog widget larger than the screen can only come from a broken script.
constexpr int kMaxDialogSide = 2048;

}  // namespace

bool IsDialogSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxDialogSide && height <= kMaxDialogSide;
}

// Left to themselves the members would be destroyed in reverse order of declaration, m_vNamed
// before m_vItems, and the sources would go before the pictures that share their surfaces.
ScriptDialog::~ScriptDialog() { ClearItems(); }

// Items keep their offsets, so moves do not add up: an offset of 15 lands at 115 for origin 100
// and at 55 for a later origin 40.
void ScriptDialog::SetPos(int x, int y) {
    m_nOriginX = x;
    m_nOriginY = y;
    for (DialogItem& item : m_vItems) item.pWidget->MoveTo(x + item.nX, y + item.nY);
}

BOOL ScriptDialog::AddItem(GLObject* widget, int type, int flags, int x, int y) {
    if (!widget) return FALSE;
    DialogItem item;
    item.eType = type;
    item.pWidget = t_OwnerPtr<GLObject>(widget);
    item.nX = x;
    item.nY = y;
    item.nFlags = flags;
    widget->MoveTo(m_nOriginX + x, m_nOriginY + y);
    m_vItems.push_back(std::move(item));
    return TRUE;
}

void ScriptDialog::AddNamed(const char* name, GLImage* image) {
    if (!name || !*name || !image) return;
    NamedSprite named;
    named.strName = name;
    named.pImage = t_OwnerPtr<GLImage>(image);
    m_vNamed.push_back(std::move(named));
}

GLImage* ScriptDialog::FindByName(const char* name) const {
    if (!name) return nullptr;
    for (const NamedSprite& named : m_vNamed)
        if (named.strName == name) return named.pImage.get();
    return nullptr;
}

// The pointer handed out leads into m_vItems and is invalid once an item is added or the items are
// cleared.
BOOL ScriptDialog::GetItem(int baseId, DialogItem** item) {
    for (DialogItem& it : m_vItems) {
        if (it.BaseID() != baseId) continue;
        if (item) *item = &it;
        return TRUE;
    }
    return FALSE;
}

const DialogItem* ScriptDialog::ItemAt(int index) const {
    return index >= 0 && index < GetItemCount() ? &m_vItems[size_t(index)] : nullptr;
}

void ScriptDialog::ClearItems() {
    // Shown pictures go before the sources whose surfaces they share.
    m_vItems.clear();
    m_vNamed.clear();
    m_bLoaded = 0;
}

// Items are appended without clearing first, so loading into a dialog already built would double
// them. Success does not set m_bLoaded.
BOOL ScriptDialog::LoadScript(const char* path) {
    if (!m_pScreen || !m_pArchive) return FALSE;
    const char* file = nullptr;
    try {
        file = OpenResourceFile(m_pArchive, path);
    } catch (const GLTextException&) {
        return FALSE;
    }
    RC script;
    if (!script.Open(file)) return FALSE;
    for (const RC::ITEM* top : script.m_vItems) {
        if (top->eType != RC::DIALOG_) continue;
        if (!CreateDialogItem(*top)) {
            ClearItems();
            return FALSE;
        }
    }
    return TRUE;
}

BOOL ScriptDialog::CreateDialogItem(const RC::ITEM& dialog) {
    for (const RC::ITEM* sub : dialog.vSubItems)
        if (!CreateSubItem(*sub)) return FALSE;
    return TRUE;
}

// The first request for a path fixes the size of its source; later ones get the same image
// whatever size they name. The pointer is borrowed, as m_vNamed owns the image.
GLImage* ScriptDialog::SourcePicture(const std::string& path, int width, int height) {
    if (GLImage* source = FindByName(path.c_str())) return source;
    auto source = std::make_unique<GLImage>();
    if (!source->Create(GL_BASE_ID_FIRST, m_pScreen, 0, 0, width, height, m_pArchive, path.c_str(), FALSE))
        return nullptr;
    AddNamed(path.c_str(), source.get());
    return source.release();
}

GLImage* ScriptDialog::CreatePicture(const RC::ITEM& item, bool clipped) {
    if (!IsDialogSize(item.nWidth, item.nHeight)) return nullptr;
    GLImage* source = SourcePicture(shop::RESOURCE_FOLDER + item.strFile, item.nWidth, item.nHeight);
    if (!source) return nullptr;
    // The clipped flag picks the class here, which is what makes the cast below valid. A strip 160
    // high is clipped to 16.
    std::unique_ptr<GLImage> shown(clipped ? new GLClipImage : new GLImage);
    if (!shown->CreateShared(GL_BASE_ID_FIRST, m_pScreen, 0, 0, item.nWidth, item.nHeight, FALSE, source))
        return nullptr;
    // A digit strip shows its top tenth, the digit 0.
    if (clipped) static_cast<GLClipImage*>(shown.get())->SetClipRect(0, 0, item.nWidth, item.nHeight / 10);
    AddItem(shown.get(), DialogItem::PICTURE, int(item.dwStyle), item.nX, item.nY);
    return shown.release();
}

GLButton* ScriptDialog::CreateButtonItem(const RC::ITEM& item, int baseId) {
    if (!IsDialogSize(item.nWidth, item.nHeight) || item.nButtonFrames < 1 || item.nButtonFrames > 64) return nullptr;
    const std::string strip = shop::RESOURCE_FOLDER + item.strFile;
    auto button = std::make_unique<GLButton>();
    if (!button->Create(baseId, m_pScreen, 0, 0, item.nWidth, item.nHeight, m_pArchive, strip.c_str(), item.nWidth,
                        item.nHeight, item.nButtonFrames, FALSE))
        return nullptr;
    AddItem(button.get(), DialogItem::BUTTON, int(item.dwStyle), item.nX, item.nY);
    return button.release();
}

// The marker is a bare rectangle that is not created on the screen, so its id is set by hand. It
// is kept inactive and ShowItems skips it, yet HitTest and GetItem still find it.
GLObject* ScriptDialog::CreateStaticItem(const RC::ITEM& item) {
    if (!IsDialogSize(item.nWidth, item.nHeight)) return nullptr;
    auto marker = std::make_unique<GLObject>();
    marker->SetRect(0, 0, item.nWidth, item.nHeight);
    marker->DeActive();
    marker->m_nBaseID = item.nCtrlID;
    AddItem(marker.get(), DialogItem::STATIC, int(item.dwStyle), item.nX, item.nY);
    return marker.release();
}

// Right and bottom edges are outside: a widget from 10 to 30 holds 10 to 29, so neighbours that
// touch never share a point.
bool ScriptDialog::Contains(const DialogItem& item, int x, int y) {
    const RECT r = item.pWidget->GetRect();
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int ScriptDialog::HitTest(int x, int y) const {
    for (int i = GetItemCount() - 1; i >= 0; --i)
        if (Contains(m_vItems[size_t(i)], x, y)) return i;
    return -1;
}

// The focus goes to whatever item was hit, tab stop or not.
int ScriptDialog::PressItem(int x, int y, int& focus) const {
    const int hit = HitTest(x, y);
    if (hit < 0) return 0;
    focus = hit;
    return m_vItems[size_t(hit)].BaseID();
}

BOOL ScriptDialog::ItemAtIndex(int index, DialogItem** item) {
    if (index < 0 || index >= GetItemCount()) return FALSE;
    if (item) *item = &m_vItems[size_t(index)];
    return TRUE;
}

int ScriptDialog::NextFocusFrom(int from, BOOL backwards) const {
    const int n = GetItemCount();
    if (from < 0 || from >= n) return -1;
    // Stepping back adds n - 1 instead of subtracting 1, which keeps the remainder from going
    // negative: with 4 items, back from 0 gives 3. The loop ends on returning to the start.
    for (int i = (from + (backwards ? n - 1 : 1)) % n; i != from; i = (i + (backwards ? n - 1 : 1)) % n)
        if (m_vItems[size_t(i)].nFlags & DialogItem::IS_TABSTOP) return i;
    return -1;
}

// A widget that is not in the screen's list is left alone.
void ScriptDialog::BringToTop(GLObject* widget) const {
    if (!m_pScreen || !widget || m_pScreen->IndexOf(widget) < 0) return;
    m_pScreen->MoveObjectTo(widget, m_pScreen->GetObjectCount());
}

void ScriptDialog::ShowItems() {
    if (!m_pScreen) return;
    for (DialogItem& item : m_vItems) {
        if (item.eType == DialogItem::STATIC) continue;
        BringToTop(item.pWidget.get());
        item.pWidget->Active();
    }
}

// Unlike ShowItems this needs no screen and includes the STATIC items, which are inactive already.
void ScriptDialog::HideItems() {
    for (DialogItem& item : m_vItems) item.pWidget->DeActive();
}
