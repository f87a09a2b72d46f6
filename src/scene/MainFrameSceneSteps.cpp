// Steps 1 to 23 of the staged start-up: the position tables, the tile faces and the place
// pictures of the four seats, the wall, the river, the seat-wind tiles, the dice and the two
// claim menus, one group of art per step and in this order, which is also the drawing order.
// A text that cannot be read, or art that does not fit it, is reported once and ends start-up.
#include <string>

#include "frame/CMainFrame.h"
#include "widgets/WidgetCodes.h"

namespace {

// Builds the table's art in numbered steps, most of them specializations of InitDXSceneStep,
// listed by SceneBuildSteps. A step passes file names to Art or Positions, which fetch the text
// through ArtText and hand it to a loader; SCENE_TRY leaves the step at the first result other
// than STEP_NEXT. Step 1 fills the position tables, and later steps store pointers to those same
// members in the controls, so the tables must stay where they are. Seat positions are 0 own, 1
// right, 2 top and 3 left.
constexpr int kOwnBaseId = GLBaseID(1);

}  // namespace

// Returns the text of an archive entry, fetched through ExtractStreamRetry. On null it notes the
// failure and posts WM_CLOSE itself, so callers return STEP_FAILED and add no message of their
// own.
const char* CMainFrame::ArtText(GLResource* archive, const char* file) {
    const char* text = ExtractStreamRetry(archive, file);
    if (!text) {
        NoteFailure();
        Post(WM_CLOSE);
    }
    return text;
}

// Puts m_strArtError into the message, so it has to be called right after the failed load, before
// another loader can change that text.
static CMainFrame::StepResult ArtFailed(CMainFrame& f, const char* what, const char* file) {
    return f.FailStep((std::string("Failed to create ") + what + " (" + file + ": " + f.m_strArtError + ")").c_str());
}

// Fetches file from archive and hands it to load; STEP_NEXT when both worked.
template <class Load>
static CMainFrame::StepResult Art(CMainFrame& f, t_OwnerPtr<GLResource>& archive, const char* file, Load load,
                                  const char* what = "GLImage") {
    const char* text = f.ArtText(archive.get(), file);
    if (!text) return CMainFrame::STEP_FAILED;
    // load runs before Art returns, which lets the callers' lambdas capture locals and loop
    // variables by reference.
    return load(text) ? CMainFrame::STEP_NEXT : ArtFailed(f, what, file);
}

// Returns from the enclosing function, not just from a loop, on the first result that is not
// STEP_NEXT. The do-while wrapper makes it one statement, so it can be the body of a for without
// braces.
#define SCENE_TRY(expr)                                      \
    do {                                                     \
        CMainFrame::StepResult r_ = (expr);                  \
        if (r_ != CMainFrame::STEP_NEXT) return r_;          \
    } while (0)

// Works for any table type whose Load takes the text and an error string. The reason comes from
// that string, not from m_strArtError as for pictures.
template <class Table>
static CMainFrame::StepResult Positions(CMainFrame& f, t_OwnerPtr<GLResource>& archive, const char* file, Table& table) {
    const char* text = f.ArtText(archive.get(), file);
    if (!text) return CMainFrame::STEP_FAILED;
    std::string error;
    if (table.Load(text, &error)) return CMainFrame::STEP_NEXT;
    return f.FailStep((std::string("Failed to load ") + file + " (" + error + ")").c_str());
}

// Fills the position tables before any art is loaded. The file arrays follow the seat positions,
// so i is the seat in all three loops.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<1>() {
    SCENE_TRY(Positions(*this, m_pRes02, "resource\\pds.ini", m_HandPos[0]));
    const char* hands[] = {"resource\\pdf.ini", "resource\\prf.ini", "resource\\ptf.ini", "resource\\plf.ini"};
    // Entry 0 is the own standing hand, so the lying tables are shifted by one: seat 0 uses entry
    // 1, seat 3 uses entry 4.
    for (int i = 0; i < 4; ++i) SCENE_TRY(Positions(*this, m_pRes01, hands[i], m_HandPos[1 + i]));
    const char* flowers[] = {"resource\\pfd.ini", "resource\\pfr.ini", "resource\\pft.ini", "resource\\pfl.ini"};
    for (int i = 0; i < 4; ++i) SCENE_TRY(Positions(*this, m_pRes01, flowers[i], m_HuaPaiPos[i]));
    SCENE_TRY(Positions(*this, m_pRes01, "resource\\ph.ini", m_HePaiPos));
    const char* melds[] = {"resource\\pmd.ini", "resource\\pmr.ini", "resource\\pmt.ini", "resource\\pml.ini"};
    for (int i = 0; i < 4; ++i) SCENE_TRY(Positions(*this, m_pRes01, melds[i], m_MingPaiPos[i]));
    return Positions(*this, m_pRes01, "resource\\pzf.ini", m_SeatWindPos);
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<2>() {
    return Art(*this, m_pRes01, "resource\\tpi.ini", [this](const char* t) { return LoadTilePictures(t); },
               "GLTileImage");
}

// A seat's hand control after its pictures: screen, 14 places, selection 13, its lying table.
static void SetUpHand(CMainFrame& f, int pos) {
    t_ShouPaiCtrl& c = f.m_ShouPaiCtrl[pos];
    c.m_pScreen = f.m_pScreen.get();
    c.m_nUsed = t_ShouPaiCtrl::CAPACITY;
    c.m_nSelection = t_ShouPaiCtrl::CAPACITY - 1;
    c.m_pLyingTable = &f.m_HandPos[1 + pos];
}

// The four layers of a seat's melds, in this order, then its screen and table.
static CMainFrame::StepResult Melds(CMainFrame& f, int pos, t_OwnerPtr<GLResource>& archive, const char* const files[4],
                                    const char* const patterns[4]) {
    using Loader = bool (CMainFrame::*)(int, const char*, const char*, t_OwnerPtr<GLResource>);
    // Loader, file and pattern are paired by index alone: 0 face, 1 top face, 2 back, 3 top back.
    // The arrays of the calling steps must keep this order, or a layer receives another layer's
    // art.
    const Loader loaders[4] = {&CMainFrame::LoadMeldFaceImages, &CMainFrame::LoadMeldTopFaceImages,
                               &CMainFrame::LoadMeldBackImages, &CMainFrame::LoadMeldTopBackImages};
    for (int i = 0; i < 4; ++i)
        SCENE_TRY(Art(f, archive, files[i], [&](const char* t) { return (f.*loaders[i])(pos, t, patterns[i], archive); }));
    f.m_MingPaiCtrl[pos].m_pScreen = f.m_pScreen.get();
    f.m_MingPaiCtrl[pos].m_pTable = &f.m_MingPaiPos[pos];
    return CMainFrame::STEP_NEXT;
}

// A seat's flower row: its family file twice, blank places then shown places.
static CMainFrame::StepResult Flowers(CMainFrame& f, int pos, const char* file, const char* pattern) {
    t_HuaPaiCtrl& c = f.m_HuaPaiCtrl[pos];
    for (t_ImageHolder* holders : {c.m_pBlank, c.m_pPlaces})
        SCENE_TRY(Art(f, f.m_pRes01, file, [&](const char* t) {
            return f.LoadTileRowImages(holders, t_HuaPaiCtrl::CAPACITY, t, pattern, f.m_pRes01);
        }));
    c.m_pTable = &f.m_HuaPaiPos[pos];
    return CMainFrame::STEP_NEXT;
}

// Sides are numbered differently from seats: here 1 is the left and 3 the right, while a hand or
// meld position of 1 is the right and 3 the left. Sides 0 (own) and 2 (top) agree with the seats.
static CMainFrame::StepResult Wall(CMainFrame& f, int side, const char* file, const char* pattern) {
    return Art(f, f.m_pRes01, file, [&](const char* t) { return f.LoadWallImages(side, t, pattern); });
}

// The top hand, position 2: standing tiles, then faces, then backs. Each loader call repeats the
// position, which must agree with the one given to SetUpHand, as that picks the control and the
// lying table.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<3>() {
    SCENE_TRY(Art(*this, m_pRes01, "resource\\tts.ini",
                  [this](const char* t) { return LoadHandStandImages(2, GL_BASE_ID_FIRST, t, "tts_%02d.bmp", m_pRes01); }));
    SCENE_TRY(Art(*this, m_pRes01, "resource\\ttf.ini",
                  [this](const char* t) { return LoadHandFaceImages(2, t, "ttf_%02d.bmp", m_pRes01); }));
    SCENE_TRY(Art(*this, m_pRes01, "resource\\ttb.ini",
                  [this](const char* t) { return LoadHandBackImages(2, t, "ttb_%02d.bmp", m_pRes01); }));
    SetUpHand(*this, 2);
    return STEP_NEXT;
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<4>() {
    const char* files[] = {"resource\\mtdf.ini", "resource\\mttf.ini", "resource\\mtdb.ini", "resource\\mttb.ini"};
    // As a printf pattern, %2d pads with a space and not a zero, so number 5 becomes "mtdf_
    // 5.bmp"; the hand and flower patterns use %02d and give 05.
    const char* patterns[] = {"mtdf_%2d.bmp", "mttf_%2d.bmp", "mtdb_%2d.bmp", "mttb_%2d.bmp"};
    SCENE_TRY(Melds(*this, 2, m_pRes01, files, patterns));
    // Follows Melds, when all four layers are in place. The top and own seats share SortLayers,
    // while left and right each have a variant.
    m_MingPaiCtrl[2].SortLayers();
    return STEP_NEXT;
}

// The flower files differ from the hand files only in letter order: tft is the top flower row, ttf
// the top hand's faces. A swap would still name an existing file.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<5>() {
    return Flowers(*this, 2, "resource\\tft.ini", "tft_%02d.bmp");
}

// The left melds are built before the left hand, the reverse of the other three seats, so this
// hand is drawn later than its melds.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<6>() {
    const char* files[] = {"resource\\mldf.ini", "resource\\mltf.ini", "resource\\mldb.ini", "resource\\mltb.ini"};
    const char* patterns[] = {"mldf_%2d.bmp", "mltf_%2d.bmp", "mldb_%2d.bmp", "mltb_%2d.bmp"};
    SCENE_TRY(Melds(*this, 3, m_pRes02, files, patterns));
    m_MingPaiCtrl[3].SortLayersLeft();
    return STEP_NEXT;
}

// Also unlike the other seats, the standing tiles come last here, after faces and backs.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<7>() {
    SCENE_TRY(Art(*this, m_pRes02, "resource\\tlf.ini",
                  [this](const char* t) { return LoadHandFaceImages(3, t, "tlf_%02d.bmp", m_pRes02); }));
    SCENE_TRY(Art(*this, m_pRes02, "resource\\tlb.ini",
                  [this](const char* t) { return LoadHandBackImages(3, t, "tlb_%02d.bmp", m_pRes02); }));
    SCENE_TRY(Art(*this, m_pRes02, "resource\\tls.ini",
                  [this](const char* t) { return LoadHandStandImages(3, GL_BASE_ID_FIRST, t, "tls_%02d.bmp", m_pRes02); }));
    SetUpHand(*this, 3);
    return STEP_NEXT;
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<8>() {
    return Flowers(*this, 3, "resource\\tfl.ini", "tfl_%02d.bmp");
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<9>() {
    SCENE_TRY(Art(*this, m_pRes02, "resource\\trs.ini",
                  [this](const char* t) { return LoadHandStandImages(1, GL_BASE_ID_FIRST, t, "trs_%02d.bmp", m_pRes02); }));
    SCENE_TRY(Art(*this, m_pRes02, "resource\\trf.ini",
                  [this](const char* t) { return LoadHandFaceImages(1, t, "trf_%02d.bmp", m_pRes02); }));
    SCENE_TRY(Art(*this, m_pRes02, "resource\\trb.ini",
                  [this](const char* t) { return LoadHandBackImages(1, t, "trb_%02d.bmp", m_pRes02); }));
    SetUpHand(*this, 1);
    return STEP_NEXT;
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<10>() {
    const char* files[] = {"resource\\mrdf.ini", "resource\\mrtf.ini", "resource\\mrdb.ini", "resource\\mrtb.ini"};
    const char* patterns[] = {"mrdf_%2d.bmp", "mrtf_%2d.bmp", "mrdb_%2d.bmp", "mrtb_%2d.bmp"};
    SCENE_TRY(Melds(*this, 1, m_pRes02, files, patterns));
    m_MingPaiCtrl[1].SortLayersRight();
    return STEP_NEXT;
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<11>() {
    return Flowers(*this, 1, "resource\\tfr.ini", "tfr_%02d.bmp");
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<12>() {
    return Wall(*this, 1, "resource\\tbl.ini", "tbl_%03d.bmp");
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<13>() {
    return Wall(*this, 3, "resource\\tbr.ini", "tbr_%03d.bmp");
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<14>() {
    return Wall(*this, 2, "resource\\tbt.ini", "tbt_%03d.bmp");
}

// The river is built like a flower row, in two passes over one file, but comes from m_pRes02 and
// has the river control's capacity. It falls between the three other wall sides and the own side.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<15>() {
    for (t_ImageHolder* holders : {m_HePaiCtrl.m_pBlank, m_HePaiCtrl.m_pPlaces})
        SCENE_TRY(Art(*this, m_pRes02, "resource\\th.ini", [&](const char* t) {
            return LoadTileRowImages(holders, t_HePaiCtrl::CAPACITY, t, "th_%03d.bmp", m_pRes02);
        }));
    m_HePaiCtrl.m_pTable = &m_HePaiPos;
    return STEP_NEXT;
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<16>() {
    return Wall(*this, 0, "resource\\tbd.ini", "tbd_%03d.bmp");
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<17>() {
    return Flowers(*this, 0, "resource\\tfd.ini", "tfd_%02d.bmp");
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<18>() {
    // The own standing tiles use kOwnBaseId where the other seats pass GL_BASE_ID_FIRST; the draw
    // prompt below and the faces made in DealTile use the same base.
    SCENE_TRY(Art(*this, m_pRes02, "resource\\tds.ini",
                  [this](const char* t) { return LoadHandStandImages(0, kOwnBaseId, t, "tds_%02d.bmp", m_pRes02); }));
    SCENE_TRY(Art(*this, m_pRes01, "resource\\tdf.ini",
                  [this](const char* t) { return LoadHandFaceImages(0, t, "tdf_%02d.bmp", m_pRes01); }));
    SCENE_TRY(Art(*this, m_pRes01, "resource\\tdb.ini",
                  [this](const char* t) { return LoadHandBackImages(0, t, "tdb_%02d.bmp", m_pRes01); }));
    // Checked before the picture is constructed, so a bad one ends the step and m_pDraw is not
    // assigned.
    if (!IsArtPicture(m_pRes01.get(), "resource\\draw.bmp")) return FailStep("Failed to create GLImage m_pDraw");
    m_pDraw.Assign(new GLImage(kOwnBaseId, m_pScreen.get(), 685, 420, 725, 468, m_pRes01.get(), "resource\\draw.bmp",
                               FALSE));
    SetUpHand(*this, 0);
    t_ShouPaiCtrl& own = m_ShouPaiCtrl[0];
    // Equal and opposite steps, so a tile that is raised and then lowered ends where it began.
    own.m_nRaiseStep = -6;
    own.m_nLowerStep = 6;
    own.m_pStandTable = &m_HandPos[0];
    return STEP_NEXT;
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<19>() {
    const char* files[] = {"resource\\mddf.ini", "resource\\mdtf.ini", "resource\\mddb.ini", "resource\\mdtb.ini"};
    const char* patterns[] = {"mddf_%2d.bmp", "mdtf_%2d.bmp", "mddb_%2d.bmp", "mdtb_%2d.bmp"};
    SCENE_TRY(Melds(*this, 0, m_pRes01, files, patterns));
    m_MingPaiCtrl[0].SortLayers();
    return STEP_NEXT;
}

template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<20>() {
    SCENE_TRY(Art(*this, m_pRes01, "resource\\tzf.ini",
                  [this](const char* t) { return LoadSeatWindImages(t, "tzf_%02d.bmp"); }));
    m_SeatWindCtrl.m_pScreen = m_pScreen.get();
    m_SeatWindCtrl.m_pTable = &m_SeatWindPos;
    return STEP_NEXT;
}

// Step 21, the dice, is InitDXStepDice in the list below, so the numbering here goes from 20 to
// 22.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<22>() {
    SCENE_TRY(Art(*this, m_pRes01, "resource\\wtm.ini", [this](const char* t) { return LoadTileMenu(t, 279, 278); }));
    m_TileMenu.m_pScreen = m_pScreen.get();
    return STEP_NEXT;
}

// Like the tile menu, the bar gets its screen only after its loader succeeds.
template <>
CMainFrame::StepResult CMainFrame::InitDXSceneStep<23>() {
    SCENE_TRY(Art(*this, m_pRes01, "resource\\wam.ini", [this](const char* t) { return LoadActionMenu(t, 176, 375); }));
    m_ActionMenu.m_pScreen = m_pScreen.get();
    return STEP_NEXT;
}

#undef SCENE_TRY

// The entries must stay in ascending order, because the order of building is also the order of
// drawing. A new step needs both its specialization above, declared before its address is taken
// here, and an entry with the same number.
std::vector<CMainFrame::StartupStep> CMainFrame::SceneBuildSteps() {
    return {
        {1, 0, &CMainFrame::InitDXSceneStep<1>, "position tables"},
        {2, 0, &CMainFrame::InitDXSceneStep<2>, "tile faces"},
        {3, 0, &CMainFrame::InitDXSceneStep<3>, "top hand"},
        {4, 0, &CMainFrame::InitDXSceneStep<4>, "top melds"},
        {5, 0, &CMainFrame::InitDXSceneStep<5>, "top flowers"},
        {6, 0, &CMainFrame::InitDXSceneStep<6>, "left melds"},
        {7, 0, &CMainFrame::InitDXSceneStep<7>, "left hand"},
        {8, 0, &CMainFrame::InitDXSceneStep<8>, "left flowers"},
        {9, 0, &CMainFrame::InitDXSceneStep<9>, "right hand"},
        {10, 0, &CMainFrame::InitDXSceneStep<10>, "right melds"},
        {11, 0, &CMainFrame::InitDXSceneStep<11>, "right flowers"},
        {12, 0, &CMainFrame::InitDXSceneStep<12>, "wall, left side"},
        {13, 0, &CMainFrame::InitDXSceneStep<13>, "wall, right side"},
        {14, 0, &CMainFrame::InitDXSceneStep<14>, "wall, top side"},
        {15, 0, &CMainFrame::InitDXSceneStep<15>, "discard river"},
        {16, 0, &CMainFrame::InitDXSceneStep<16>, "wall, own side"},
        {17, 0, &CMainFrame::InitDXSceneStep<17>, "own flowers"},
        {18, 0, &CMainFrame::InitDXSceneStep<18>, "own hand, draw prompt"},
        {19, 0, &CMainFrame::InitDXSceneStep<19>, "own melds"},
        {20, 0, &CMainFrame::InitDXSceneStep<20>, "seat-draw winds"},
        {21, 0, &CMainFrame::InitDXStepDice, "dice"},
        {22, 0, &CMainFrame::InitDXSceneStep<22>, "tile-choice menu"},
        {23, 0, &CMainFrame::InitDXSceneStep<23>, "action bar"},
    };
}

CMainFrame::StartupSteps CMainFrame::SceneStartupSteps() {
    StartupSteps steps;
    steps.initDirectX = SceneBuildSteps();
    return steps;
}
