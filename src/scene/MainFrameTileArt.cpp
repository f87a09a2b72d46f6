// The tile-art loaders: the face pool and the place pictures of every hand, flower row,
// river, wall side, meld row and seat-wind tile, cut from their families' strips.
#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

namespace {

// Loads the pictures for the table's tiles and menus. Most loaders build a small sink, a lambda
// that knows which holder belongs to a place and copy number, and pass it to LoadStripPlaces,
// which delivers each image as a unique_ptr. These strip loads share m_ArtStrips. The face pool,
// the seat-wind tiles and the two menus go through loaders of their own. Each method returns its
// loader's result as a bool and passes m_strArtError along for the error text.
constexpr int kWallPictures = 34;

}  // namespace

// MakeFace and IsKnownKind both read this pool, so it has to be loaded before faces are made or
// server messages about tiles are handled; a kind it lacks makes DrawTile and DropTile drop the
// message.
bool CMainFrame::LoadTilePictures(const char* text) {
    return LoadFacePool(m_pScreen.get(), m_pRes01.get(), text, m_IconPool, &m_strArtError);
}

// Of the three hand loaders this one alone takes the base id from its caller; the lying and back
// pictures use GL_BASE_ID_FIRST. The position is used as an index unchecked, so it must be a valid
// one.
bool CMainFrame::LoadHandStandImages(int pos, int baseId, const char* text, const char* pattern,
                                     t_OwnerPtr<GLResource> archive) {
    t_TileSlot* s = m_ShouPaiCtrl[pos].m_Slots;
    // Two copies are asked for per place: copy 0 goes to the blank holder, copy 1 to the holder of
    // the picture itself. The lambda keeps a plain pointer to the slots, which must stay in place
    // during the load.
    auto sink = [s](int place, int copy, std::unique_ptr<GLImage> image) {
        (copy == 0 ? s[place].m_pBlankStand : s[place].m_pStand).Assign(image.release());
    };
    return LoadStripPlaces(m_pScreen.get(), archive.get(), text, pattern, t_ShouPaiCtrl::CAPACITY, baseId, 2,
                           m_ArtStrips, sink, &m_strArtError);
}

bool CMainFrame::LoadHandFaceImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive) {
    t_TileSlot* s = m_ShouPaiCtrl[pos].m_Slots;
    auto sink = [s](int place, int copy, std::unique_ptr<GLImage> image) {
        (copy == 0 ? s[place].m_pBlankLying : s[place].m_pLying).Assign(image.release());
    };
    return LoadStripPlaces(m_pScreen.get(), archive.get(), text, pattern, t_ShouPaiCtrl::CAPACITY, GL_BASE_ID_FIRST,
                           2, m_ArtStrips, sink, &m_strArtError);
}

bool CMainFrame::LoadHandBackImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive) {
    t_TileSlot* s = m_ShouPaiCtrl[pos].m_Slots;
    // The release() call hands the image to the holder; with get() the unique_ptr would delete it
    // when the sink returns and leave the holder with a dead pointer.
    auto sink = [s](int place, int, std::unique_ptr<GLImage> image) { s[place].m_pBack.Assign(image.release()); };
    return LoadStripPlaces(m_pScreen.get(), archive.get(), text, pattern, t_ShouPaiCtrl::CAPACITY, GL_BASE_ID_FIRST,
                           1, m_ArtStrips, sink, &m_strArtError);
}

// One layer of the four meld places: `member` picks the holder of a copy.
template <class Pick>
static bool LoadMeldLayer(CMainFrame& f, int pos, const char* text, const char* pattern, GLResource* archive,
                          int copies, Pick member) {
    t_MingPaiSlot* s = f.m_MingPaiCtrl[pos].m_Slots;
    auto sink = [s, member](int place, int copy, std::unique_ptr<GLImage> image) {
        member(s[place], copy).Assign(image.release());
    };
    return LoadStripPlaces(f.m_pScreen.get(), archive, text, pattern, t_MingPaiCtrl::CAPACITY, GL_BASE_ID_FIRST,
                           copies, f.m_ArtStrips, sink, &f.m_strArtError);
}

bool CMainFrame::LoadMeldFaceImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive) {
    // The picker must spell out its reference return type. A lambda without one returns by value,
    // and the image would then be assigned to a temporary instead of the slot's holder.
    return LoadMeldLayer(*this, pos, text, pattern, archive.get(), 2, [](t_MingPaiSlot& s, int copy) -> t_ImageHolder& {
        return copy == 0 ? s.m_pBlankLower : s.m_pLower;
    });
}

bool CMainFrame::LoadMeldTopFaceImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive) {
    return LoadMeldLayer(*this, pos, text, pattern, archive.get(), 2, [](t_MingPaiSlot& s, int copy) -> t_ImageHolder& {
        return copy == 0 ? s.m_pBlankTop : s.m_pTop;
    });
}

bool CMainFrame::LoadMeldBackImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive) {
    return LoadMeldLayer(*this, pos, text, pattern, archive.get(), 1,
                         [](t_MingPaiSlot& s, int) -> t_ImageHolder& { return s.m_pLowerBack; });
}

bool CMainFrame::LoadMeldTopBackImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive) {
    return LoadMeldLayer(*this, pos, text, pattern, archive.get(), 1,
                         [](t_MingPaiSlot& s, int) -> t_ImageHolder& { return s.m_pTopBack; });
}

// The holders are indexed by place without a check, so the array needs at least count elements.
bool CMainFrame::LoadTileRowImages(t_ImageHolder* holders, int count, const char* text, const char* pattern,
                                   t_OwnerPtr<GLResource> archive) {
    auto sink = [holders](int place, int, std::unique_ptr<GLImage> image) { holders[place].Assign(image.release()); };
    return LoadStripPlaces(m_pScreen.get(), archive.get(), text, pattern, count, GL_BASE_ID_FIRST, 1, m_ArtStrips,
                           sink, &m_strArtError);
}

bool CMainFrame::LoadWallImages(int side, const char* text, const char* pattern) {
    auto& images = m_BiPaiCtrl.m_pImages[side];
    auto sink = [&images](int place, int, std::unique_ptr<GLImage> image) {
        // The wall keeps raw pointers, two to a column, so place 5 lands in images[2][1] and the
        // last of the 34, place 33, in images[16][1]. Taking the pointer by reference lets the old
        // image be deleted and the new one stored in the same cell; a cell must therefore be null
        // or own its image beforehand.
        GLImage*& at = images[place / 2][place % 2];
        delete at;
        at = image.release();
    };
    return LoadStripPlaces(m_pScreen.get(), m_pRes01.get(), text, pattern, kWallPictures, GL_BASE_ID_FIRST, 1,
                           m_ArtStrips, sink, &m_strArtError);
}

bool CMainFrame::LoadSeatWindImages(const char* text, const char*) {
    t_SeatWindCtrl& c = m_SeatWindCtrl;
    auto sink = [&c](int pos, int copy, std::unique_ptr<GLImage> image) {
        // Copy 0 is the blank open tile, copy 1 the open one, and any higher number the closed
        // one.
        t_ImageHolder& h = copy == 0 ? c.m_pBlankOpen[pos] : copy == 1 ? c.m_pOpen[pos] : c.m_pClosed[pos];
        h.Assign(image.release());
    };
    return LoadSeatWindTiles(m_pScreen.get(), m_pRes01.get(), text, sink, &m_strArtError);
}

bool CMainFrame::LoadTileMenu(const char* text, int x, int y) {
    return m_TileMenu.Build(m_pScreen.get(), m_pRes01.get(), text, x, y, &m_strArtError);
}

bool CMainFrame::LoadActionMenu(const char* text, int x, int y) {
    return m_ActionMenu.Build(m_pScreen.get(), m_pRes01.get(), text, x, y, &m_strArtError);
}
