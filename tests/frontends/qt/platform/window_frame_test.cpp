// Centring a window by its outer frame: a frame known at the showing, one that
// comes only after it, a window moved before or after it came, and the boxes.
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "error_box.h"
#include "message_dlg.h"
#include "modal_responder.h"
#include "played_frames.h"
#include "window_frame.h"

namespace {

using testsupport::centredIn;
using testsupport::PlayedFrames;

const QMargins TitleBar(1, 20, 1, 1);  // thin, with a title bar on top
const QMargins Wide(10, 34, 10, 10);

// A window that centres itself in its screen's free area when it is shown, as the
// program's windows do at their first showing.
class CentredWindow : public QWidget {
public:
    CentredWindow() { resize(300, 200); }

    QRect area() const { return screen()->availableGeometry(); }

    platform::TFrameCentring centring{*this};

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (!event->spontaneous())
            centring.centre(area());
    }
};

TEST(FrameCentring, TheFrameKnownAtTheShowingIsCentred)
{
    for (const QMargins frame : {QMargins(), TitleBar, Wide}) {
        SCOPED_TRACE(frame.top());
        PlayedFrames frames;
        frames.frame = frame;
        CentredWindow w;
        w.show();
        EXPECT_TRUE(centredIn(frames.outer(w), w.area()));

        // Exposed again with the same frame, it stays.
        const QRect before = w.geometry();
        frames.frameArrives(w, frame);
        EXPECT_EQ(w.geometry(), before);
    }
}

// The window manager frames the window once it is mapped, and either keeps the
// client area where it was asked to be or puts its frame there.
TEST(FrameCentring, AFrameThatComesAfterTheShowingCentresTheWindowOnceMoreByIt)
{
    for (const bool frameWhereClientWas : {false, true}) {
        SCOPED_TRACE(frameWhereClientWas ? "frame put where the client was" : "client kept in place");
        PlayedFrames frames;
        CentredWindow w;
        w.show();
        if (frameWhereClientWas)
            w.move(w.pos() + QPoint(TitleBar.left(), TitleBar.top()));
        frames.frameArrives(w, TitleBar);
        EXPECT_TRUE(centredIn(frames.outer(w), w.area()));

        // That was the one time: a move by the user afterwards is never undone,
        // not even when the frame changes again.
        const QPoint moved(40, 50);
        w.move(moved);
        frames.frameArrives(w, Wide);
        EXPECT_EQ(w.pos(), moved);
    }
}

TEST(FrameCentring, AWindowMovedBeforeItsFrameCameStaysWhereItWasMoved)
{
    PlayedFrames frames;
    CentredWindow w;
    w.show();
    const QPoint moved(40, 50);
    w.move(moved);
    frames.frameArrives(w, TitleBar);
    EXPECT_EQ(w.pos(), moved);
}

// The question box, the information box and the error box share the centring.
TEST(FrameCentring, BoxesAreCentredOnTheScreenByAFrameThatComesLate)
{
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"question", [] { platform::MessageDlg(QStringLiteral("Beenden?"), platform::TMsgDlgType::mtConfirmation); }},
        {"information",
         [] { platform::MessageDlg(QStringLiteral("Geschafft!"), platform::TMsgDlgType::mtInformation); }},
        {"error", [] { platform::ShowErrorBox(QStringLiteral("Stream-Lesefehler.")); }},
    };
    for (const auto& [name, open] : boxes) {
        SCOPED_TRACE(name);
        PlayedFrames frames;
        bool centred = false;
        testsupport::ModalResponder responder;
        responder
            .act([&](QWidget* box) {
                frames.frameArrives(*box, Wide);
                centred = centredIn(frames.outer(*box), box->screen()->geometry());
            })
            .sameBox()
            .closeBox();
        open();
        ASSERT_TRUE(responder.waitUntilDone());
        EXPECT_TRUE(centred);
    }
}

} // namespace
