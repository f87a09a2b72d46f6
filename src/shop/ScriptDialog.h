// The dialog-building scheme that the token menu and the two purchase popups share: the
// sub-items of every top-level DIALOG block of a resource script become widgets placed at
// the dialog's origin plus their offsets; pictures of one bitmap file share one hidden source
// image. Each dialog decides which script items it builds.
#pragma once

#include <string>
#include <vector>

#include "foundation/RC.h"
#include "shop/DialogItem.h"

class GLButton;
class GLResource;
class GLScreen;

class ScriptDialog {
public:
    ScriptDialog() = default;
    virtual ~ScriptDialog();
    ScriptDialog(const ScriptDialog&) = delete;
    ScriptDialog& operator=(const ScriptDialog&) = delete;

    // The origin; every built widget moves to it plus its offset.
    void SetPos(int x, int y);
    // Takes the widget over and moves it to origin + (x, y); FALSE for a null widget.
    BOOL AddItem(GLObject* widget, int type, int flags, int x, int y);
    // Records a source image under a non-empty name (taken over).
    void AddNamed(const char* name, GLImage* image);
    GLImage* FindByName(const char* name) const;
    // The first item whose widget has that base id.
    BOOL GetItem(int baseId, DialogItem** item);

    int GetItemCount() const { return int(m_vItems.size()); }
    const DialogItem* ItemAt(int index) const;
    int GetOriginX() const { return m_nOriginX; }
    int GetOriginY() const { return m_nOriginY; }
    BOOL IsLoaded() const { return m_bLoaded; }

protected:
    // Deletes every item widget and source image; the dialog is unbuilt again.
    void ClearItems();
    // Reads the script through the archive and builds the sub-items of every top-level
    // DIALOG block with CreateSubItem; FALSE (and nothing left built) when the script is
    // missing or malformed or an item cannot be made.
    BOOL LoadScript(const char* path);
    BOOL CreateDialogItem(const RC::ITEM& dialog);
    virtual BOOL CreateSubItem(const RC::ITEM& item) = 0;

    // The widgets of one script item; null when it cannot be made (nothing is kept then).
    GLImage* CreatePicture(const RC::ITEM& item, bool clipped);
    GLButton* CreateButtonItem(const RC::ITEM& item, int baseId);
    GLObject* CreateStaticItem(const RC::ITEM& item);

    // Index of the last item whose widget's rectangle holds the point; -1 none.
    int HitTest(int x, int y) const;
    static bool Contains(const DialogItem& item, int x, int y);
    // A press: the item hit takes the dialog's focus; its base id, or 0 (focus unchanged).
    int PressItem(int x, int y, int& focus) const;
    // The item at the index; FALSE when there is none.
    BOOL ItemAtIndex(int index, DialogItem** item);
    // The next item after `from` (wrapping) that can take the focus; -1 when `from` is not
    // an item or no other item can.
    int NextFocusFrom(int from, BOOL backwards) const;
    void BringToTop(GLObject* widget) const;
    // Every item that is not STATIC on top of the draw list and shown, in item order.
    void ShowItems();
    void HideItems();

    GLScreen* m_pScreen = nullptr;
    GLResource* m_pArchive = nullptr;
    std::vector<DialogItem> m_vItems;
    std::vector<NamedSprite> m_vNamed;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    int m_bLoaded = 0;

private:
    GLImage* SourcePicture(const std::string& path, int width, int height);
};

// Widget sizes a script may ask for.
bool IsDialogSize(int width, int height);
