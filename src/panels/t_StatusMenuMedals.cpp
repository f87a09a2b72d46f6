// The pictures a status panel takes from the resource library: the face and the medals
// with their animation.
#include <cstring>
#include <memory>

#include "cdx/CDXSurface.h"
#include "panels/PanelPictures.h"
#include "panels/PanelText.h"
#include "panels/t_StatusMenu.h"
#include "resource_library/CQorRes.h"

using namespace panels;

void t_StatusMenu::SetFace(int character, int faceCode) {
    DrawFace(m_pFace.get(), m_pFaceComputer.get(), character, faceCode);
}

// Wipes the pictures with the screen's colour key, or with 0 while no screen is set, and drops the
// animation state along with them. Slots without an image or surface are passed over.
void t_StatusMenu::ClearMedals() {
    DWORD key = m_pScreen ? m_pScreen->GetColorKey() : 0;
    for (int i = 0; i < 4; ++i) {
        if (GLImage* image = m_pMedals[i].get()) {
            if (image->GetSurface()) image->GetSurface()->Fill(key);
            image->SetTooltipEnabled(FALSE);
        }
        m_MedalAnim[i].Clear();
    }
}

// Loads a slot's bitmap, tooltip and script but draws nothing; the picture arrives when
// AnimeFrames next gets a frame from the script.
void t_StatusMenu::FillMedalSlot(int i, int id) {
    if (i < 0 || i > 3) return;
    MedalSlot& slot = m_MedalAnim[i];
    CQorRes res;
    res.InitResPath("..\\");
    slot.nID = id;
    slot.pBitmap.reset(res.GetResBmp(CQorRes::MEDAL, id, 0));
    char buffer[256] = "";
    res.GetResName(CQorRes::MEDAL, id, 0, buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    // The limit keeps one byte free, so the copy below, which includes the terminator, fits
    // szTooltip.
    std::string name = CutBig5(buffer, sizeof slot.szTooltip - 1);
    std::memcpy(slot.szTooltip, name.c_str(), name.size() + 1);
    // Emptied so that a lookup that writes nothing cannot leave the medal's name to be loaded as
    // its script.
    buffer[0] = '\0';
    res.GetResDesc(CQorRes::MEDAL, id, 0, buffer, sizeof buffer);
    buffer[sizeof buffer - 1] = '\0';
    slot.Script.Load(buffer);
    if (GLImage* image = m_pMedals[i].get()) {
        image->SetTooltip(slot.szTooltip);
        image->SetTooltipEnabled(TRUE);
        ShowIfExtended(image);
    }
}

// Shows at most the first four ids. A null list or a count of zero or less just clears the slots.
void t_StatusMenu::ShowMedals(int count, const int* ids) {
    ClearMedals();
    if (count > 4) count = 4;
    for (int i = 0; ids && i < count; ++i) FillMedalSlot(i, ids[i]);
    BringToTop();
}

void t_StatusMenu::DrawMedalFrame(int i, int frame) {
    MedalSlot& slot = m_MedalAnim[i];
    GLImage* image = m_pMedals[i].get();
    if (!image || !slot.pBitmap) return;
    // Headers 0 and 1 give the frame's width and height; a value that is not positive falls back
    // to the image's own size.
    int w = slot.Script.GetHeader(0) > 0 ? slot.Script.GetHeader(0) : image->GetWidth();
    int h = slot.Script.GetHeader(1) > 0 ? slot.Script.GetHeader(1) : image->GetHeight();
    // The copy is clipped to the slot; a frame outside the strip draws nothing.
    if (w > image->GetWidth()) w = image->GetWidth();
    if (h > image->GetHeight()) h = image->GetHeight();
    // Steps by the full frame width, not the clipped one, so each frame starts at its own border.
    // With frames 30 wide and an image 24 wide, frame 2 copies columns 60 to 84. The 64-bit
    // product cannot overflow.
    long long left = (long long)slot.Script.GetHeader(0) > 0 ? (long long)slot.Script.GetHeader(0) * frame : (long long)w * frame;
    if (w > 0 && h > 0 && left + w <= slot.pBitmap->width && h <= slot.pBitmap->height) {
        RECT src{int(left), 0, int(left) + w, h};
        RECT dst{0, 0, w, h};
        StretchOnto(image, *slot.pBitmap, &src, &dst);
    }
    ShowIfExtended(image);
}

void t_StatusMenu::AnimeFrames(DWORD now) {
    for (int i = 0; i < 4; ++i) {
        // A negative result means there is nothing to draw, and the slot keeps its present
        // picture.
        int frame = m_MedalAnim[i].Step(now);
        if (frame >= 0) DrawMedalFrame(i, frame);
    }
}
