/*
 * Chooses a back-end's factory and, through BundleScope, puts a bundle's devices in place of the
 * installed ones for a while. The destructor undoes the constructor's steps in reverse order.
 */
#include "platform/Bundle.h"

#include "platform/Clock.h"
#include "platform/InputSource.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/headless/HeadlessBundle.h"
#if KOVA_WITH_SDL
#include "platform/sdl/SdlBundle.h"
#endif

namespace platform {

Bundle::~Bundle() = default;

void Bundle::PumpEvents() { GetInput().Pump(); }

std::unique_ptr<Bundle> MakeBundle(Backend backend, const BundleOptions& options) {
    if (backend == Backend::Headless) return headless::MakeBundle(options);
#if KOVA_WITH_SDL
    return sdl::MakeBundle(options);
#else
    return nullptr;
#endif
}

BundleScope::BundleScope(Bundle& bundle)
    : bundle_(bundle), queue_(MessageQueue::ForThisThread()), target_(std::make_shared<std::atomic<WindowId>>(0)) {
    previousClock_ = InstallClock(&bundle.GetClock());
    previousBoxes_ = InstallMessageBoxes(&bundle.GetMessageBoxes());
    if (bundle.Options().sound) sound_ = StartAudio(bundle.GetAudio(), bundle.GetMixer(), bundle.Options().audio);
    // Sound is started before this step because its outcome decides whether the mixer or null is
    // installed.
    previousDevices_ = InstallDevices({&bundle.GetDisplay(), &bundle.GetInput(), sound_ ? &bundle.GetMixer() : nullptr});
    // The sink shares ownership of the target id instead of capturing the scope, so a later
    // RouteInputTo applies from the next message on.
    bundle.GetInput().SetMessageSink([target = target_](const Message& m) {
        if (WindowId w = target->load()) PostTo(w, m.message, m.wParam, m.lParam);
    });
    queue_.SetEventSource([&bundle] { bundle.PumpEvents(); });
}

BundleScope::~BundleScope() {
    // Detached first, since the event source holds a reference to the bundle and must not outlive
    // this scope.
    queue_.SetEventSource(nullptr);
    bundle_.GetInput().SetMessageSink(nullptr);
    InstallDevices(previousDevices_);
    if (sound_) bundle_.GetAudio().Close();
    InstallMessageBoxes(previousBoxes_);
    InstallClock(previousClock_);
}

}  // namespace platform
