// The main frame: the game's one top-level window. Its methods are spread over the game's
// subsystems (frame, session, scene, panels, shop); each owns one section below and one
// include block here, and defines its methods in its own folder's sources. The other folders
// see one another's types only through this header.
#pragma once

#include <vector>

// ---- includes: frame
#include <functional>
#include <string>
#include <utility>

#include "cdx/CDXInputDevice.h"
#include "cdx/CDXSound.h"
#include "foundation/Flag.h"
#include "foundation/IniFile.h"
#include "foundation/NameTable.h"
#include "foundation/OwnerPtr.h"
#include "frame/CFrameView.h"
#include "frame/HallConfig.h"
#include "platform/FrameWindow.h"
#include "platform/MessageMap.h"
#include "rules/HandChecker.h"
#include "rules/TEVORule.h"
#include "widgets/GLListBox.h"
#include "widgets/GLMotionType.h"
#include "widgets/GLNotifySink.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/GLImage.h"
#include "widgets/GLSprite.h"
struct KeyHit;

// ---- includes: session
#include <map>

#include "platform/CString.h"
#include "rules/FanResult.h"
#include "session/CQORCore.h"
#include "session/MessageBuffer.h"
#include "session/ServerMessage.h"
#include "session/SessionRoutes.h"
#include "session/SessionSend.h"
#include "session/TEVOProtocol.h"
#include "session/t_ParaServer.h"

// ---- includes: scene
#include <random>

#include "cdx/CDXSoundBuffer.h"
#include "platform/CString.h"
#include "rules/FanResult.h"
#include "scene/ActionMenu.h"
#include "scene/BiPaiCtrl.h"
#include "scene/IconPool.h"
#include "scene/MingPaiCtrl.h"
#include "scene/PosTable.h"
#include "scene/SeatWindCtrl.h"
#include "scene/ShouPaiCtrl.h"
#include "scene/TileArtLoader.h"
#include "scene/TileMenu.h"
#include "scene/TileRowCtrl.h"

// ---- includes: panels
#include <map>

#include "panels/t_CycleMenu.h"
#include "panels/t_EmotionMenu.h"
#include "panels/t_InfoMenu.h"
#include "panels/t_JoinMenu.h"
#include "panels/t_ListMenu.h"
#include "panels/t_OptionMenu.h"
#include "panels/t_PhraseMenu.h"
#include "panels/t_PictureMenu.h"
#include "panels/t_QueryMenu.h"
#include "panels/t_ScoreMenu.h"
#include "panels/t_SettingMenu.h"
#include "panels/t_StatusMenu.h"
#include "panels/t_UserRecord.h"
#include "panels/t_WaitMenu.h"
#include "platform/CString.h"

// ---- includes: shop
#include "frame/CrystalMapReader.h"
#include "shop/BuyConf.h"
#include "shop/BuyFail.h"
#include "shop/CDelayTask.h"
#include "shop/ShopRoutes.h"
#include "shop/TokenInfo.h"
#include "shop/TokenMenu.h"

class CMainFrame : public platform::FrameWindow {
public:
    using MessageEntry = platform::MessageMapEntry<CMainFrame>;
    using MessageEntries = std::vector<MessageEntry>;

    // ======== frame ========
    // The whole message map, assembled once from the frame's own entries and each
    // subsystem's contributions below (frame/MainFrameMessageMap.cpp).
    static const platform::MessageMap<CMainFrame>& GetMessageMap();
    static MessageEntries FrameMessageEntries();

    // ---- start-up steps ----
    // Initialize (WM_INIT_STEP, steps 0 to 6) and InitDirectX (WM_INITDX_STEP, steps 0 to 36)
    // run the steps of one table, assembled from every subsystem's XxxStartupSteps() and
    // sorted by step, then order. To add a step: in your folder's tables file return
    //     {{/*initialize*/}, {{21, 0, &CMainFrame::InitDXStepDice, "dice"}}}
    // from XxxStartupSteps(), with the method declared in your section. A step number that
    // no subsystem supplies is passed over (InitDirectX still renders a frame for it and
    // shows the loading frame of its number). Several entries of one step run by `order`;
    // Initialize step 6 uses session 10 (name lists), shop 20 (popups, crystal map),
    // frame 90 (finish).
    enum StepResult {
        STEP_FAILED = -1,  // the step reported its failure (FailStep, or its own box and
                           // WM_CLOSE): the sequence stops
        STEP_NEXT = 0,     // done: the machinery posts the next step
        STEP_WAIT = 1      // the step handed over and posted what comes next itself
    };
    using StepHandler = StepResult (CMainFrame::*)();
    struct StartupStep {
        int step;
        int order;
        StepHandler run;
        const char* name;
    };
    struct StartupSteps {
        std::vector<StartupStep> initialize;
        std::vector<StartupStep> initDirectX;
    };
    static constexpr int INIT_STEPS = 7;
    static constexpr int INITDX_STEPS = 37;
    static StartupSteps FrameStartupSteps();
    static const StartupSteps& GetStartupSteps();
    // This frame's copy, taken at construction (a test may leave steps out of it).
    StartupSteps m_StartupSteps;
    // The failure convention of a step: a box owned by the frame (caption "Lumo麻將館", stop
    // icon), WM_CLOSE posted, STEP_FAILED.
    StepResult FailStep(const char* text);

    // ---- hooks into the other subsystems ----
    // Where the frame's commands, timers, mouse handlers, start-up and teardown call a method
    // of another subsystem, they call it through these slots; an empty slot is skipped (the
    // subsystem is not built yet). Each subsystem fills its own slots in XxxHooks(hooks) with
    // its methods (tests put lambdas in):
    //     hooks.PressLeft = &CMainFrame::PressLeft;
    struct SettingRefs {
        int* tone = nullptr;       // the phrase panel's voice tone (0 to 3)
        int* values[7] = {};       // the setting panel's "BGM" ... "Cash"
    };
    struct Hooks {
        // panels
        std::function<void(CMainFrame&)> AnimeStatus;             // first in every frame
        std::function<void(CMainFrame&)> ScrollMessageUp;         // Page Up
        std::function<void(CMainFrame&)> ScrollMessageDown;       // Page Down
        std::function<void(CMainFrame&, int, BOOL)> SendPhraseHotkey;  // F1..F8, Shift
        std::function<void(CMainFrame&)> ToggleScoreTip;          // left Shift
        std::function<LRESULT(CMainFrame&, WPARAM, LPARAM)> OnScoreMenuFinish;  // Space, timer 109
        std::function<LRESULT(CMainFrame&, WPARAM, LPARAM)> OnCycleMenuFinish;  // Space, timer 110
        std::function<BOOL(CMainFrame&)> IsScoreMenuShown;
        std::function<BOOL(CMainFrame&)> IsCycleMenuShown;
        // Tab: toggles the choice of the shown score sheet, else of the shown cycle sheet
        // (the chosen option's box checked); TRUE when one was shown.
        std::function<BOOL(CMainFrame&)> ToggleSheetChoice;
        std::function<int(CMainFrame&)> UpdateScoreCountdown;     // timer 109: 1 when time is up
        std::function<void(CMainFrame&)> UpdateWaitTime;          // timer 108
        // Timer 111: while the turn countdown runs, the seconds left (CountdownRemaining)
        // when they differ from the value shown last (then shown); -1 otherwise.
        std::function<int(CMainFrame&, DWORD now)> TurnCountdownTick;
        std::function<int(CMainFrame&)> InfoSlideStep;            // 1 when the slide ended
        std::function<void(CMainFrame&, int position)> TakeDownBubble;         // timer 106
        std::function<void(CMainFrame&, int position)> TakeDownEmotionBubble;  // timer 117
        std::function<void(CMainFrame&)> HideEmotionTip;                     // timer 118
        // REQUEST_EMOTION: slot 0..13 takes the text; showOnLabel: the tip label shows it too.
        std::function<void(CMainFrame&, int slot, const char* text, BOOL showOnLabel)> SetEmotionText;
        std::function<void(CMainFrame&, BOOL on)> ChatInputFocus;   // chat input: Active+SetFocus / KillFocus
        std::function<void(CMainFrame&)> CloseOpenPanels;         // Escape: picture, phrase, list, query, settings
        std::function<BOOL(CMainFrame&)> CloseFirstOpenPanel;     // right click: picture, phrase, list, query
        std::function<void(CMainFrame&, POINT point)> SettingButtonHover;  // mouse move
        std::function<SettingRefs(CMainFrame&)> SettingStorage;   // where the eight settings live
        // scene
        std::function<void(CMainFrame&)> AnimeDeal;               // timer 102
        std::function<void(CMainFrame&)> AnimeSort;               // timer 103
        std::function<void(CMainFrame&)> AnimeDice;               // per frame while rolling or settling
        std::function<void(CMainFrame&)> ResetDice;               // timer 107
        std::function<void(CMainFrame&)> BeginAnimeDeal;          // timer 107
        std::function<void(CMainFrame&)> DeAnimeRiseStake;        // timer 116
        std::function<void(CMainFrame&)> PressLeft;
        std::function<void(CMainFrame&)> PressRight;
        std::function<void(CMainFrame&)> PressUp;
        std::function<void(CMainFrame&)> PressDown;
        std::function<void(CMainFrame&, int digit)> PressNumber;
        std::function<void(CMainFrame&, BOOL sendPass)> CancelActionMenu;
        std::function<void(CMainFrame&)> PerformActionButton;
        std::function<void(CMainFrame&)> PickChiChoice;
        std::function<void(CMainFrame&)> PickGangChoice;
        std::function<void(CMainFrame&)> PopAction;
        std::function<void(CMainFrame&, const char* wave)> PlaySound;   // the turn countdown's warning
        std::function<void(CMainFrame&, const char* wave)> PlayBGM;     // the loading music
        std::function<void(CMainFrame&)> StopAllSounds;               // teardown
        std::function<void(CMainFrame&)> DeleteTileMenuWidgets;       // teardown
        // A running hand's table against the state of the hand: "" when they agree (soaks)
        std::function<std::string(CMainFrame&)> SceneMismatch;
        // session
        std::function<void(CMainFrame&)> ActionDraw;
        std::function<void(CMainFrame&)> ActionBuHua;
        std::function<void(CMainFrame&, const POINT* point)> ActionDrop;  // null: the keyboard selection
        std::function<void(CMainFrame&)> SendKeepAlive;           // timer 114
        std::function<void(CMainFrame&)> LeaveSession;            // teardown: the binding deleted
        std::function<void(CMainFrame&)> DeleteTokenGraphics;     // teardown: the item list's graphics
        std::function<char*(CMainFrame&)> ZoneNameField;          // 1024 bytes (m_ParaServer's location)
        std::function<void(CMainFrame&, int code)> ServerMessageHandled;  // after each one (soak dumps)
        // shop
        std::function<BOOL(CMainFrame&)> EscapeShopPopup;         // Escape: hides at most one popup
        std::function<BOOL(CMainFrame&)> TabShop;                 // Tab: token menu focus; TRUE when active
        std::function<BOOL(CMainFrame&)> IsTokenMenuShown;
        std::function<void(CMainFrame&)> EndDelayTask;            // teardown: the pending delay task
    };
    // Every subsystem's slots (FrameHooks fills none of another's).
    static Hooks AssembleHooks();
    Hooks m_Hooks;

    // ---- the object ----
    CMainFrame();
    ~CMainFrame() override;

    // The status the program ends with: 0, or the first failure noted (the frame itself may
    // be gone by then).
    static int ExitStatus();
    static void NoteFailure(int status = 1);
    static void ResetExitStatus();  // a new run of the application
    // The widgets' fatal failures end the program from deep inside a constructor: settings,
    // temporary files and the session are put in order first.
    void EmergencyTeardown();
    // The widgets' exit handler (GLSetExitHandler): the emergency teardown of the live frame.
    static void FatalWidgetFailure(int status, const std::string& text);

    // Message handlers of the frame (Parts of the frame's own map).
    LRESULT OnCreate(WPARAM wParam, LPARAM lParam);
    LRESULT Initialize(WPARAM wParam, LPARAM lParam);
    LRESULT InitDirectX(WPARAM wParam, LPARAM lParam);
    LRESULT OnFrameFlipped(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnRButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyData(WPARAM wParam, LPARAM lParam);
    LRESULT OnClose(WPARAM wParam, LPARAM lParam);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);

    // The frame's own start-up steps.
    StepResult InitStepLobbyData();    // Initialize 0
    StepResult InitStepArchives();     // Initialize 2
    StepResult InitStepSettings();     // Initialize 3
    StepResult InitStepHandOver();     // Initialize 4
    StepResult InitStepFinish();       // Initialize 6, order 90
    StepResult InitDXStepLoading();    // InitDirectX 0

    void RenderFrame();
    void PressEnter();
    void PressEscape();
    void PressSpace();
    void PressTab();
    void SaveScreenshot();
    BOOL IsSlotFlagSet(int n) const { return m_HallConfig.IsFemaleCharacter(n); }

    // The lobby's windows (0 when missing) and a request to one of them; FALSE when it is
    // gone or gives no answer in time.
    platform::WindowId FindLobbyWindow();
    platform::WindowId FindRuleWindow();
    bool SendLobbyRequest(platform::WindowId target, ULONG_PTR code, const char* data = nullptr);
    // Where the lobby's zone name is kept (the session's field once it exists), 1024 bytes.
    char* ZoneName();
    // The eight settings where they live (the panels' members, or the frame's own store).
    SettingRefs Settings();
    void WriteSettings();

    // Whether the display works in emulation (software) or hardware mode; both do here unless
    // a test says otherwise.
    static bool (*ProbeDisplayMode)(bool emulation);

    static constexpr int SCREEN_WIDTH = 800;
    static constexpr int SCREEN_HEIGHT = 600;
    static constexpr int TEXT_SIZE = 4096;
    static constexpr int ZONE_NAME_SIZE = 1024;

    // Window timers of the frame.
    enum {
        TIMER_DEAL = 102, TIMER_SORT = 103, TIMER_SEAT = 105, TIMER_BUBBLE = 106,
        TIMER_DICE = 107, TIMER_WAIT = 108, TIMER_SCORE = 109, TIMER_CYCLE = 110,
        TIMER_TURN = 111, TIMER_OPTION = 113, TIMER_KEEPALIVE = 114, TIMER_LOBBY = 115,
        TIMER_RISESTAKE = 116, TIMER_EMOTION = 117, TIMER_EMOTIONTIP = 118
    };

    // ---- members, in construction order ----
    // Game-state switches (the scene's, the session's and the panels' among them).
    t_Flag m_fServerSession, m_fInitialized, m_fPlaying, m_fViewer, m_fChatMode, m_fSound,
        m_fQuanOverExit;
    t_Flag m_fDealing, m_fSorting, m_fMayDraw, m_fMustDiscard, m_fBuHuaPending, m_fCanChi,
        m_fCanPeng, m_fCanMingGang, m_fCanAnGang, m_fCanBuGang, m_fCanHu, m_fCanZiMo,
        m_fCanDeclare, m_fRequestSent, m_fDeclare3, m_fDeclare4;
    t_Flag m_fActionMenuShown, m_fChiMenuOpen, m_fGangMenuOpen, m_fDiceRolling, m_fDiceReveal,
        m_fRiseStake, m_fSeatAnime, m_fHandOver, m_fHandLaid, m_fGameEnded;
    t_Flag m_fRemoved, m_fLimitOut, m_fPlayerTypeKnown, m_fSeatsListed, m_fWaitStatusPanels,
        m_fAutoPlay, m_fPause, m_fPauseUsed, m_fOptionLocked, m_fInfoSlide;

    int m_nInitStep = 0;
    int m_nInitDXStep = 0;
    IniFile m_ParentEnvIni;  // "..\env.ini"
    IniFile m_EnvIni;        // "resource\env.ini"
    // Lobby texts, each NUL-terminated within its size.
    char m_szJoinText[TEXT_SIZE] = {};     // answer 12
    char m_szNameList[TEXT_SIZE] = {};     // answer 22
    char m_szBlockList[TEXT_SIZE] = {};    // answer 23
    char m_szCommandLine[TEXT_SIZE] = {};  // answer 102
    char m_szZoneName[ZONE_NAME_SIZE] = {};  // answer 101 until the session's field exists
    int m_Score[80] = {};  // the server's value of fan item i at index i
    struct PhraseGuard {
        DWORD dwTick = 0;
        int nCount = 0;
    };
    PhraseGuard m_PhraseGuard[4];  // by server seat

    GLWindowSink m_NotifySink;  // the frame's post queue, for the screen and the motion worker
    t_OwnerPtr<GLMotionType> m_pMontionCtrl;
    t_OwnerPtr<GLResource> m_pRes01, m_pRes02, m_pResGuild, m_pResEmotion;
    // The view outlives the screen, which gives the view's handler back when it goes.
    t_OwnerPtr<CFrameView> m_pView;
    t_OwnerPtr<GLScreen> m_pScreen;
    t_OwnerPtr<GLSprite> m_pPrograssFrame;
    t_OwnerPtr<GLListBox> m_pMessageLog;
    t_OwnerPtr<GLImage> m_pDraw;  // the draw prompt, made by the scene's step 18
    t_OwnerPtr<cdx::CDXSound> m_pSound;
    int m_nSoundPan[4] = {};
    int m_nSoundVolume[4] = {};

    cdx::CDXInputDevice m_InputDevice;
    DWORD m_dwLastKeyTick = 0;
    DWORD m_dwDiceTick = 0;
    DWORD m_dwInfoSlideTick = 0;

    TEVORule m_Rule;
    HandChecker m_Checker;
    HallConfig m_HallConfig;
    NameTable m_FanNames;
    std::vector<int> m_vBubbleQueue;   // screen positions, oldest first (timer 106)
    std::vector<int> m_vEmotionQueue;  // (timer 117)

    // The settings while no panel keeps them: tone, then the seven switches.
    int m_nSettingStore[8] = {0, 1, 1, 1, 1, 1, 1, 1};
    platform::WindowId m_LobbyWindow = 0;
    platform::WindowId m_RuleWindow = 0;
    bool m_bTornDown = false;
    bool m_bSettingsWritten = false;
    int m_nActivations = 0;  // how often a later start brought the window forward

protected:
    bool OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool CreateView();
    bool ChooseDisplayMode(bool& emulation, bool& remind);
    bool CreateScreen(bool emulation);
    void RunStartupSequence(bool directX);
    StepResult StartupSound();

    void BubbleQueueStep(std::vector<int>& queue, UINT timer, const std::function<void(CMainFrame&, int)>& takeDown);
    void TurnCountdown();
    void LobbyWatch();
    bool IsLobbySender(platform::WindowId sender, ULONG_PTR code);
    void TakeEmotionRequest(const void* data, size_t size);
    void RunKeyCommand(const KeyHit& hit);
    void Teardown();
    // Calls a hook when it is filled; HookOr gives `otherwise` when it is not.
    template <class... A, class... B>
    void Hook(const std::function<void(CMainFrame&, A...)>& fn, B&&... args) {
        if (fn) fn(*this, std::forward<B>(args)...);
    }
    template <class R, class... A, class... B>
    R HookOr(const std::function<R(CMainFrame&, A...)>& fn, R otherwise, B&&... args) {
        return fn ? fn(*this, std::forward<B>(args)...) : otherwise;
    }

    // ======== session ========
public:
    static MessageEntries SessionMessageEntries();
    static StartupSteps SessionStartupSteps();
    static void SessionHooks(Hooks& hooks);

    // ---- binding and joining ----
    StepResult InitStepSession();    // Initialize 5: InitQORApi
    StepResult InitStepNameLists();  // Initialize 6, order 10
    // Binds the session library and enters or opens the table: 0, or -1 on failure.
    int InitQORApi();
    void LoadLobbyNameLists();
    // The binding's callbacks (CCoreEventSink).
    void JoinEvent(const char* data, int length);
    void SessionEvent(const char* data, int length);
    void OnServerDisconnect();
    void OnSessionClose();
    void SendKeepAlive();  // timer 114
    void LeaveSession();   // teardown
    char* ZoneNameField() { return m_ParaServer.Location; }
    // Reads a fan-value file of the resource folder into Score and the 79 values; FALSE when
    // the name is not a plain file name there, or the file is missing or short.
    bool ReadFanValues(const char* file, int& score, int values[FAN_SLOTS]);
    void JoinAsOwner();
    void SetFanValues(int score, const int values[FAN_SLOTS]);

    // ---- requests ----
    // Sends the outgoing buffer as it stands, with its NUL; an overflowed buffer or a missing
    // session is refused with a logged line. FALSE when nothing was sent.
    bool SendRequest();
    // Formats the request into the outgoing buffer, then sends it.
    bool SendRequest(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ActionDraw();
    void ActionDrop(const POINT* point);
    void ActionBuHua();
    void ActionChi(int t1, int t2);
    void ActionPeng();
    void ActionMingGang();
    void ActionAnGang(int t0, int t1, int t2, int t3);
    void ActionBuGang(int tile);
    void ActionHu();
    void ActionPass();
    void FormatFanCounts(const FanResult& result);
    void FormatFanCounts(const int* counts);  // counts[1..79]

    // ---- the dispatch ----
    // The checked message handed on, one branch per code (MainFrameSession*.cpp).
    void DispatchServerMessage(ServerMessage& m);
    static bool IsGatedCode(int code);
    // The screen position of a server seat (the scene's mapping once it exists).
    int PosOf(int seat);
    // A system line ("[系統公告]: " and the text), logged in the colour unless the own player
    // may not play; the text is never a format.
    void LogSystemLine(const char* text, COLORREF colour);
    void LogLine(const char* text, COLORREF colour);

    // A call through a route slot: skipped while the slot is empty; an ask gives `fallback` then.
    template <class Slot, class... A>
    void SessionCall(const Slot& slot, A&&... args) {
        if (slot) slot(*this, std::forward<A>(args)...);
    }
    template <class R, class Slot, class... A>
    R SessionAsk(const Slot& slot, R fallback, A&&... args) {
        return slot ? static_cast<R>(slot(*this, std::forward<A>(args)...)) : fallback;
    }

    SessionRoutes m_SessionRoutes;
    // Bound at construction; the names left empty are what the other subsystems lack.
    std::vector<std::string> m_vUnboundRoutes = BindSessionRoutes(m_SessionRoutes);

    t_OwnerPtr<CQORCore> m_pQORApi;
    MessageBuffer m_szSendBuffer;
    t_ParaServer m_ParaServer;
    char m_szUserName[256] = {};
    char m_szNickname[256] = {};
    char m_szChief[256] = {};        // the table owner's user id
    platform::CString m_strSeatUID[4];
    int m_nMySeat = 0;               // the own server seat, or the owner's for a watcher
    int m_PlayerType = 0;            // TEVOPlayer::GAMER or VIEWER
    int m_nTableMoney[4] = {};
    int m_nTableScore[4] = {};
    std::map<platform::CString, int> m_BlockNameSet;
    char m_szFanCounts[1024] = {};   // "-" and the 79 counts of the last win check
    int m_bShowDisconnect = 1;
    int m_bRefillOwnerPanel = 0;
    bool m_bOwnFanValues = false;    // the owner sent its own fan values: SC_SCORE is not taken
    int m_nDiceValues[6] = {};       // the last SC_DICE
    // The lobby window that let an emotion request run out: it is asked no more, so that a
    // hung lobby costs one request's wait, not one per slot and record.
    platform::WindowId m_SilentLobby = 0;

    // ======== scene ========
public:
    static MessageEntries SceneMessageEntries();
    static StartupSteps SceneStartupSteps();
    static void SceneHooks(Hooks& hooks);
    // Steps 1 to 23, in the step table's order.
    static std::vector<StartupStep> SceneBuildSteps();

    // Screen positions: every per-seat control, panel and sound is indexed by them.
    enum { SEAT_DOWN = 0, SEAT_RIGHT = 1, SEAT_TOP = 2, SEAT_LEFT = 3 };

    // While a hand is in play and no opening animation runs: what the table shows that the
    // state of the hand does not hold (wall, river, own hand, melds, flowers), "" when they
    // agree or nothing is to compare (scene/MainFrameSceneCheck.cpp).
    std::string SceneMismatch();
    static constexpr int REASON_TURN = 181;  // SC_CURRENTSEAT's own code: an ordinary turn

    // -- start-up steps 1 to 23 of InitDirectX (scene/MainFrameSceneSteps.cpp)
    template <int Step>
    StepResult InitDXSceneStep();
    StepResult InitDXStepDice();  // step 21 (scene/MainFrameDiceSprites.cpp)
    // The tile-art loaders (scene/MainFrameTileArt.cpp). Each checks its text and pictures
    // first; false with the reason in m_strArtError, the step then reports it.
    // The archive's text; null after the extraction's own box, with WM_CLOSE posted.
    const char* ArtText(GLResource* archive, const char* file);
    bool LoadTilePictures(const char* text);
    bool LoadHandStandImages(int pos, int baseId, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive);
    bool LoadHandFaceImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive);
    bool LoadHandBackImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive);
    bool LoadMeldFaceImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive);
    bool LoadMeldTopFaceImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive);
    bool LoadMeldBackImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive);
    bool LoadMeldTopBackImages(int pos, const char* text, const char* pattern, t_OwnerPtr<GLResource> archive);
    bool LoadTileRowImages(t_ImageHolder* holders, int count, const char* text, const char* pattern,
                           t_OwnerPtr<GLResource> archive);
    bool LoadWallImages(int side, const char* text, const char* pattern);
    bool LoadSeatWindImages(const char* text, const char* pattern);
    bool LoadTileMenu(const char* text, int x, int y);
    bool LoadActionMenu(const char* text, int x, int y);

    // -- sounds (scene/MainFrameSounds.cpp)
    void PlaySound(const char* file);
    void PlayObjectSound(int pos, const char* file);
    void PlayDropSound(int pos, const char* file);
    void PlayPhraseSound(int pos, const char* file);
    void PlayBGM(const char* file);
    void PlayRoomBGM();  // "sound\bgm01.wav" in a room whose location begins with 豪賭區, else bgm02
    void StopSound();
    void StopBGM();
    void StopObjectSound(int pos);
    void StopDropSound(int pos);
    void StopPhraseSound(int pos);
    void StopAllSounds();

    // -- seats and hands (scene/MainFrameSeats.cpp)
    int ConvertPos(int seat);
    int FindSeatByName(const char* userId);
    const char* GetSelfName();
    void GetHandTiles(int seat, int* out);
    void RefreshHand(int seat);

    // -- hand set-up and teardown (scene/MainFrameHandSetup.cpp)
    void MenFeng(int value);
    void DealTile(int count, const int* tiles);
    void StartGame();
    void NextGame();
    void RestartGame();
    void EndGame();
    void TakeDealFromWallList();
    bool RestoreTable(int diceTotal, int fromBack, int left, int n, const int* river, int lastDiscard);
    // What the dispatch stores for later: the dice (n values, red flag -1 when absent) and
    // the own dealt tiles, used by the seat draw's end.
    void StoreDice(int n, const int* values, int red);
    void StoreDealtTiles(int n, const int* tiles);

    // -- turn, draw and discard (scene/MainFrameTurn.cpp)
    void CurrentSeat(int seat, int reason);
    void DrawTile(int tile);
    void DropTile(int tile);
    void LayOwnHand();
    // The discard's part of the own hand: the index chosen (a click point raises the tile under
    // it), -1 for the drawn tile; then its place hidden. The flower's: slot 0 put away.
    int ChooseDropIndex(const POINT* point);
    void HideDroppedSlot(int index, bool readyHand);
    void PutAwayDrawnFlower();

    // -- flowers, claims, end of hand (scene/MainFrameFlowers.cpp, MainFrameClaims.cpp, MainFrameWin.cpp)
    void BuHua(int tile);
    void RecruitTile(int tile);
    void HuaPai(int seat, int n, const int* tiles);
    void ChiPai(int t1, int t2);
    void PengPai(int t1, int t2);
    void MingGang(int t1, int t2, int t3);
    void AnGang(int t0, int t1, int t2, int t3);
    void BuGang(int tile);
    void TingPai(int state);
    void HuPai(int seat, int tile);
    void ShouNei(int seat, int n, const int* tiles);
    void MenQian(int seat, int n, const int* records);
    void HeJu(int reason, int pass);
    void Bonus(int total, const int* counts, int pass);

    // -- deal and sort (scene/MainFrameDeal.cpp)
    void BeginAnimeDeal();
    void AnimeDeal();
    void AnimeSort();
    void DeAnimeDeal();
    void DeAnimeSort();

    // -- dice, seat draw, raise stake (scene/MainFrameDice.cpp, MainFrameSeatDraw.cpp, MainFrameRiseStake.cpp)
    void RollDice(int pos, const int* values);
    void AnimeDice();
    void ResetDice();
    void DeAnimeDice();
    LRESULT AnimeSeat(WPARAM wParam, LPARAM lParam);
    void DeAnimeSeat();
    void LoadAnimateRiseStake(float multiple);
    void AnimeRiseStake();
    void DeAnimeRiseStake();

    // -- action bar and choice menus (scene/MainFrameActionMenu.cpp, MainFrameChoiceMenu.cpp)
    int LayoutActionButtons(int slots[7]);
    void ShowActionMenu();
    void PerformActionButton();
    void CancelActionMenu(BOOL sendPass);
    void PopAction();
    void PopChiMenu();
    void PopGangMenu();
    void PickChiChoice();
    void PickGangChoice();
    void HideChoiceMenu();
    void ClearActionFlags();
    void CloseClaimMenus();
    void HideEmptyWall();
    void DeleteTileMenuWidgets();

    // -- hand clicks and keys (scene/MainFrameHandInput.cpp, MainFrameSceneKeys.cpp)
    LRESULT OnHandTileOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnHandTileDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnTileMenuOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnTileMenuClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnActionMenuOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnActionMenuClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnActionMenuDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnTableRButtonUp(WPARAM wParam, LPARAM lParam);
    void PressLeft();
    void PressRight();
    void PressUp();
    void PressDown();
    void PressNumber(int digit);

    // -- members (construction order: the strips outlive every picture cut from them)
    t_ArtStrips m_ArtStrips;
    t_IconPool m_IconPool;
    t_HandPos m_HandPos[5];  // [0] own hand standing, [1 + p] screen position p lying
    t_HuaPaiPos m_HuaPaiPos[4];
    t_HePaiPos m_HePaiPos;
    t_MingPaiPos m_MingPaiPos[4];
    t_SeatWindPos m_SeatWindPos;
    t_ShouPaiCtrl m_ShouPaiCtrl[4];
    t_HuaPaiCtrl m_HuaPaiCtrl[4];
    t_HePaiCtrl m_HePaiCtrl;
    t_BiPaiCtrl m_BiPaiCtrl;
    t_MingPaiCtrl m_MingPaiCtrl[4];
    t_SeatWindCtrl m_SeatWindCtrl;
    t_TileMenu m_TileMenu;
    t_ActionMenu m_ActionMenu;

    t_OwnerPtr<GLSprite2> m_pDice[2][3];         // resting dice by set (0 normal, 1 red) and die
    t_OwnerPtr<GLSprite2> m_pDiceRolling[2][3];  // spinning dice
    t_OwnerPtr<GLSprite> m_pDiceRoll;            // the thrown dice
    t_OwnerPtr<GLSprite2> m_pCongratulation, m_pMultiple;
    std::string m_strDiceRollFile[2][4];
    std::string m_strCongFile[11];
    std::string m_strMultFile[10];
    POINT m_ptRollPath[4][18] = {};
    int m_nRollFrame = 0;
    int m_nRollPos = 0;
    int m_nRollSet = 0;  // the set thrown (m_nDiceSet when the throw began)
    int m_nDice[6] = {};  // values 0 to 2 for the dealer or East, 3 to 5 for the owner's throw
    int m_nDiceSet = 0;   // 0 normal dice, 1 the red dice of a raised stake
    int m_nDealtTiles[14] = {};
    int m_nDealtCount = 0;
    int m_nMenFeng = 0;   // the SC_MENFENG value
    DWORD m_dwRevealTick = 0;
    int m_nRevealCount = 0;
    float m_fMultiple = -1.0f;

    int m_nDealLap = 0;
    int m_nDealStep = 0;
    int m_nDealCount = 0;  // tiles given per deal step
    int m_nSortStep = 0;
    bool m_bDealAfterDice = false;  // the dice have settled and the deal is due (timer 107)
    std::minstd_rand m_DealOrientation;  // which dealt faces come upside down
    int m_nSeatStep = 0;
    platform::CString m_strWindDraw[4];  // list 2 of the seat draw: who draws wind i

    t_OwnerPtr<cdx::CDXSoundBuffer> m_pSoundBuffer, m_pBGMBuffer;
    t_OwnerPtr<cdx::CDXSoundBuffer> m_pObjectBuffer[4], m_pDropBuffer[4], m_pPhraseBuffer[4];

    std::string m_strArtError;  // why the last tile-art loader refused its text

private:
    // A face of the kind seen from view, or null; base ids as the callers give them.
    std::unique_ptr<GLTileImage> MakeFace(int view, int kind, int baseId);
    // Drops a server message the scene cannot follow: one line in the error log.
    void SceneDrop(const char* handler, const char* why);
    bool IsKnownKind(int tile) const;
    // The client's win check for the own seat with extra (0 on the own turn): tai when the
    // hand wins, -1 when it does not.
    int WinCheck(int extra, FanResult* result);
    int SumTai(const FanResult& result) const;
    void OwnTurnOffers(int testTile);
    void ClaimOffers(int tile, int discarder);
    bool OwnFourOfLastDrawn();
    void RaiseDrawnTile();
    void TableReset();
    // A first turn that arrives while the hand is still being opened: every opening animation
    // is finished at once, the hand dealt and sorted.
    void FinishOpeningAnimations();
    void LowerOwnRaised();
    bool DrawMeldFaces(int pos, int slot, const int* kinds, const int* records, int n, bool top, const char* failText);
    void ShortenHand(int pos, bool claimDrawn);
    void ClaimRun(int type, int t1, int t2);
    // A sprite script of the second archive as a hidden sprite; null with the reason, or with
    // no reason when the text was missing (reported, WM_CLOSE posted).
    std::unique_ptr<GLSprite2> LoadScriptSprite(const char* file, std::string* error);
    void ShowOwnHandSorted();
    void LeaveChatMode();
    bool StartRoll(int pos, int set);
    bool BuildRiseStakeSprite(t_OwnerPtr<GLSprite2>& holder, const std::string& file, const char* failText);
    void EndSeatDraw();
    int PanelShowing(const char* userId);
    void FillPanelsBySeat();
    bool ComposeWind(int wind, int pos);
    void SeatDrawStep(int step);
    void StopTimer(UINT id);
    // The throw and raised-stake scripts read later, checked once at start-up.
    StepResult CheckLaterScripts();
    int PassOverTile() const;
    void OpenScoreSheet(bool keepRows = false);
    bool AddScoreRow(const RECT& rc, int poolRow, int count);
    bool AddDrawnHandRow(int pass);
    void StartScoreCountdown();
    // Open picture, phrase, list and query panels stay above a menu that opens.
    void KeepPanelsOnTop();
    void HideSettingButton();
    void LogStakeLine();

    // ======== panels ========
public:
    static MessageEntries PanelsMessageEntries();
    static StartupSteps PanelsStartupSteps();
    static void PanelsHooks(Hooks& hooks);
    static std::vector<StartupStep> PanelsBuildSteps();

    // Start-up steps 24 to 36 and the builders they call (Load*: FALSE after a failure,
    // reported with its box, WM_CLOSE posted).
    StepResult InitDXStatusDown();
    StepResult InitDXStatusRight();
    StepResult InitDXStatusTop();
    StepResult InitDXStatusLeft();
    StepResult InitDXOptionMenu();
    StepResult InitDXScoreMenu();
    StepResult InitDXInfoMenu();
    StepResult InitDXPictureMenu();
    StepResult InitDXPhraseMenu();
    StepResult InitDXQueryMenu();
    StepResult InitDXListMenu();
    StepResult InitDXSettingMenu();
    StepResult InitDXEmotionMenu();
    BOOL LoadOptionMenu();
    BOOL LoadScoreMenu(const char* wsmText, const char* scoreLimitName);
    BOOL LoadScoreTip(GLResource* archive, const char* name);
    BOOL LoadInfoMenu(const char* text);
    BOOL LoadPictureMenu(const char* text);
    BOOL LoadPhraseMenu(const char* text);
    BOOL LoadQueryMenu(const char* text);
    BOOL LoadListMenu(const char* text);
    BOOL LoadSettingMenu(const char* text);
    BOOL LoadEmotionMenu(const char* text);
    BOOL LoadJoinMenu(const char* text);
    BOOL LoadWaitMenu(const char* text);
    BOOL LoadCycleMenu(const char* text);

    // Seat status panels: animation, form changes, medal pages.
    void AnimeStatus();
    void AnimeStatusFrames();
    void StatusOpenExtend(int pos);
    void StatusCloseExtend(int pos, int then);
    void StatusOpenTiny(int pos);
    void StatusCloseTiny(int pos, int then);
    void StatusOpen(int pos);
    void StatusToggle(int pos);
    void StatusReady();
    void StatusMedal(int pos, const char* uid);

    // Player information.
    void PlayerList(int gamers, int watchers, int computers, const char* const* pairs, int nFields);
    void PlayerJoin(const char* uid, const char* nickname, int type);
    void PlayerLeave(const char* uid, int replaced);
    void UserRecord(const char* uid, int result, int count, const char* const* pairs, int nFields);
    void UserMedal(const char* uid, int result, int count, const char* const* ids, int nFields);
    void RegisterPlayer(const char* uid);
    void QueryPlayer(const char* uid);
    int StatusPos(const char* uid);
    void FillStatus(int pos, const char* uid);
    void ServerInfo();
    void AssignSeat();
    void StatusPhrase(int pos, const char* text);
    void StatusSFX(int pos, int picture);
    void StatusEmotion(int pos, int emotion, const char* text);
    void ScaleOptionSmall();
    void ScaleOptionLarge();

    // What the dispatcher asks of the panels besides the above.
    void AddMessageLine(const char* text, COLORREF colour);
    void AddLogText(const char* text);
    void OpenWaitMenu();
    void ReopenWaitMenu();
    void OpenOwnerJoinMenu();
    void RefillOwnerPanel(const char* uid);
    void MarkChief(const char* ownerUid);
    void ResetSeatMoney(int seat);
    void ShowSeatMoney(int seat, BOOL withTooltip);
    void CloseTopPanels();
    void CycleResult(const char* const* fields, int nFields);
    void RelabelCash();

    // Keys and the frame's hooks.
    void ScrollMessageUp();
    void ScrollMessageDown();
    void SendPhraseHotkey(int key, BOOL shift);
    void ToggleScoreTip();
    BOOL IsScoreMenuShown();
    BOOL IsCycleMenuShown();
    BOOL ToggleSheetChoice();
    int UpdateScoreCountdown();
    void UpdateWaitTime();
    int TurnCountdownTick(DWORD now);
    int InfoSlideStep();
    void TakeDownBubble(int position);
    void TakeDownEmotionBubble(int position);
    void HideEmotionTip();
    void SetEmotionText(int slot, const char* text, BOOL showOnLabel);
    void ChatInputFocus(BOOL on);
    void CloseOpenPanels();
    BOOL CloseFirstOpenPanel();
    void SettingButtonHover(POINT point);
    SettingRefs SettingStorage();

    // Widget notifications (message map).
    LRESULT OnStatusMenuClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnStatusOpenExtendEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnStatusCloseExtendEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnStatusOpenTinyEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnStatusCloseTinyEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalPrevDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalNextDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalPrevTop(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalNextTop(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalPrevLeft(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalNextLeft(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalPrevRight(WPARAM wParam, LPARAM lParam);
    LRESULT OnMedalNextRight(WPARAM wParam, LPARAM lParam);
    LRESULT OnChatUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnChatDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnChatEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptionMenuOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptionMenuClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptionButtonClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptionScaleSmallEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptionScaleLargeEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnSlideFrameOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnSlideFrameClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionButtonOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionButtonClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptionSlideEnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnJoinQueryClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnJoinAcceptClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnJoinRejectClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnWaitAbortClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnScoreContinueClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnScoreExitClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnScoreMenuFinish(WPARAM wParam, LPARAM lParam);
    LRESULT OnScorePageUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnScorePageDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnCycleContinueClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnCycleExitClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnCycleMenuFinish(WPARAM wParam, LPARAM lParam);
    LRESULT OnInfoOpenClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnInfoCloseClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPictureMenuOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnPictureClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPictureExitClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPhraseToneClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPhraseEmotionClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPhraseIndexClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPhrasePlayClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPhraseExitClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryExitClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnPlayerLabelClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnIgnoreClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnListPageUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnListPageDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnListExitClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionMenuBack(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionMenuOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionMenuClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionPageUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionPageDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnEmotionExitClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingIconOver(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingButtonClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingCheckClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingExitClick(WPARAM wParam, LPARAM lParam);

    // ---- members ----
    t_StatusMenu m_StatusMenu[4];
    t_OptionMenu m_OptionMenu;
    t_JoinMenu m_JoinMenu;
    t_WaitMenu m_WaitMenu;
    t_ScoreMenu m_ScoreMenu;
    t_CycleMenu m_CycleMenu;
    t_InfoMenu m_InfoMenu;
    t_PictureMenu m_PictureMenu;
    t_PhraseMenu m_PhraseMenu;
    t_QueryMenu m_QueryMenu;
    t_ListMenu m_ListMenu;
    t_SettingMenu m_SettingMenu;
    t_EmotionMenu m_EmotionMenu;
    // What is known of each person at the table, by user id (byte order).
    std::map<platform::CString, platform::CString> m_mapNickname;
    std::map<platform::CString, int> m_mapPlayerType;  // 0 gamer, 1 watcher, 2 computer
    std::map<platform::CString, t_UserRecord> m_mapRecord;
    std::map<platform::CString, t_UserMedal> m_mapMedal;
    std::map<platform::CString, int> m_mapVoiceBank;
    std::map<platform::CString, int> m_mapTone;
    std::map<platform::CString, int> m_mapMute;
    int m_nPlayerCount[3] = {0, 0, 0};
    struct t_StatusChange {
        int nState = 0;
        int bDone = 0;
    };
    t_StatusChange m_StatusChange[4];
    int m_nStatusForm[4] = {0, 0, 0, 0};
    t_OwnerPtr<GLImage> m_pSFXPool;

private:
    // The failure convention of a builder or an operation: its box (when it has a text),
    // WM_CLOSE posted; FALSE.
    BOOL PanelFailure(const panels::BuildStatus& status);
    BOOL PanelFailure(const char* text) { return PanelFailure(panels::BuildStatus::Fail(text)); }
    panels::BuildContext PanelsContext();
    StepResult BuilderStep(BOOL built) { return built ? STEP_NEXT : STEP_FAILED; }
    StepResult InitDXStatus(int pos);
    void StartStatusChange(int pos, int state);
    void EndStatusChanges(const int* states, int count);
    void MedalPage(int pos, bool forward);
    void ResetPerson(const char* uid);
    void ShowStatusGuild(int pos, const t_UserRecord& record);
    void QueueBubble(std::vector<int>& queue, UINT timer, int pos);
    void CountReadyGamers();
    void FillJoinMenuWithGamers();
    void ClosePanelsFor(int opening);
    void ScaleOption(bool toSmall);
    void OpenListMenu();
    void PanelsSendText(const char* text);
    POINT PanelsCursor() const;
    // What the panels read of the session and the scene (members and methods that are
    // theirs), in one place.
    const char* PanelsOwnUid() const;
    const char* PanelsChiefUid() const;
    const char* PanelsSeatUid(int seat) const;
    int PanelsPlayerType() const;
    int PanelsConvertPos(int seat);
    int PanelsFindSeat(const char* uid);
    const char* PanelsSelfName();
    int PanelsTableMoney(int seat) const;
    int PanelsTableScore(int seat) const;
    void PanelsResetTableMoney();
    int PanelsDice(int i) const;
    int PanelsTableType() const;
    bool PanelsIsBlocked(const char* name) const;
    void PanelsSetRefillOwner(bool on);
    void PanelsPlayBGM(const char* wave);
    void PanelsStopBGM();
    void PanelsPopAction();
    void PanelsSetWindList(const platform::CString* uids);
    void PanelsTableTexts(std::string* name, std::string* location, int* values) const;
    bool PanelsSessionExists() const;

    // ======== shop ========
public:
    static MessageEntries ShopMessageEntries();
    static StartupSteps ShopStartupSteps();
    static void ShopHooks(Hooks& hooks);

    // (token name, graphic caption) pairs of "resource\crystalmap.ini", in file order.
    using CrystalMap = std::vector<CrystalPair>;

    // Initialize 6, order 20: the menu and the two popups made and placed, the crystal map read.
    StepResult InitStepShop();

    // ---- server messages (the fields after the code, checked here again) ----
    void ShowToken(const char* const* fields, int count);  // 214
    void ItemList(const char* const* fields, int count);   // 215
    void ConfirmItem(int result);                          // 216, after 145 and 0
    void SelectTokenEnd();                                 // 217
    void UpdateToken(int used);                            // 218
    // The first turn of the hand: the menu and both popups close, the offer is over.
    void CloseShopWindows();

    // ---- the offer ----
    // The sort animation's end: CS_SORTEND when the table sells nothing, else the offer
    // (menu or the two log lines and CS_SELECTITEMEND) with its countdown.
    void CrystalOffer();
    // The caption of the first crystal-map pair of that name (valid until the next call), or
    // null.
    const char* QueryTokenGraphic(const char* name);
    BOOL GetTokenImage(int id, std::string& file, int& width, int& height) const;
    BOOL GetTokenInfo(int id, char* name52, int* rate, int* cost) const;
    void BuyTokenConfirm();
    void SendTokenBuy();
    void SendTokenSelectEnd();
    void StatusToken(int pos, const char* file, int width, int height, int id, int rate, int cost);
    // While the countdown still runs: the player's choice counts.
    bool IsOfferCounting() const;
    // The countdown ended before its time and its reference given back; nothing is sent.
    void EndDelayTask();
    // The item list, its pictures and the menu's slots emptied.
    void DeleteTokenGraphics();
    BOOL EscapeShopPopup();  // Escape: at most one of the three
    BOOL TabShop();          // Tab: the menu's keyboard focus; TRUE when the menu is active
    BOOL IsTokenMenuShown() { return m_TokenMenu.IsActive(); }

    // ---- notification handlers ----
    LRESULT OnTokenMenuLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnTokenSlot1Buy(WPARAM wParam, LPARAM lParam);
    LRESULT OnTokenSlot2Buy(WPARAM wParam, LPARAM lParam);
    LRESULT OnTokenSlot3Buy(WPARAM wParam, LPARAM lParam);
    LRESULT OnTokenMenuCancel(WPARAM wParam, LPARAM lParam);
    LRESULT OnTokenMenuKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnTokenMenuKeyUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuyFailLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuyFailLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuyFailKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuyFailKeyUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuyConfOK(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuyConfCancel(WPARAM wParam, LPARAM lParam);
    LRESULT OnShopNothing(WPARAM wParam, LPARAM lParam);
    // Every shop button's key-down and key-up: a key-up acts only as Enter on the button on
    // which Enter went down (Escape and Tab are the frame's commands).
    template <int Id>
    LRESULT OnShopKeyDown(WPARAM wParam, LPARAM lParam);
    template <int Id>
    LRESULT OnShopKeyUp(WPARAM wParam, LPARAM lParam);

    TokenMenu m_TokenMenu;
    BuyConf m_BuyConf;
    BuyFail m_BuyFail;
    CrystalMap m_CrystalMap;
    std::vector<TokenInfo> m_vTokens;  // the items the server lists, in its order
    CDelayTask* m_pDelayTask = nullptr;  // the offer's countdown; the frame holds one reference
    int m_nTokenUsageInQuan = 0;  // purchases allowed in this cycle
    int m_nTokenRemain = 0;       // purchases left in this cycle
    // An offer opened by the sort waits for the server's end of the selection.
    bool m_bOfferPending = false;
    // The shop button on which a key went down last, and the key.
    int m_nShopKeyDownID = 0;
    int m_nShopKeyDownKey = 0;
    ShopRoutes m_ShopRoutes = BindShopRoutes();

private:
    void LoadCrystalMap();
    bool MakeTokenGraphic(const RC& script, const char* caption, TokenInfo& info);
    void OpenTokenMenu();
    void TokenSlotBuy(void (TokenMenu::*select)());
    void SendSelectEnd();
    void CloseTokenMenu();
    std::string m_strQueriedCaption;
};
