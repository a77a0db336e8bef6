// The main window: the board, the menu, the three status fields and the close query.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "board_view.h"
#include "labeled_edit.h"
#include "pictures/bildsatz.h"
#include "program/layout.h"
#include "program/main_window_core.h"
#include "rtl/random.h"
#include "window_frame.h"

class QAction;
class QActionGroup;
class QMenu;

namespace help {
class TInfoBox;
class TRegelnBox;
} // namespace help

namespace ui {

// The end of the desktop session as the close query meets it; in the program the
// application's QSessionManager stands behind it.
class SessionEnd {
public:
    virtual ~SessionEnd() = default;
    // Whether the user may be asked now; when not, the session ends unasked.
    virtual bool allowsInteraction() = 0;
    // Hands the interaction back to the session manager once the question is answered.
    virtual void release() = 0;
    // Refuses the end of the session.
    virtual void cancel() = 0;
};

// "Paarfix": the layout's client area below the menu bar, green, fixed size,
// minimise and close only. The window draws, asks and shows; the core behind it
// (program::MainWindowCore) owns the game and the pictures and runs every handler.
// Building the window runs its creation sequence; an error there is shown in the
// error box and the window is still built. The help windows are the program's and
// are handed in. The reveal timer Uhr is the board view's own unless a timer is
// given; the core arms it as the window's creation begins (an armed one stays so).
class TPaarfix : public QMainWindow, private program::MainWindow {
    Q_OBJECT

public:
    static constexpr int ClientWidth = program::mainwindow::ClientWidth;
    static constexpr int ClientHeight = program::mainwindow::ClientHeight;
    // What a set change leaves right of the board, whatever the window's frame.
    static constexpr int MinBoardMarginRight = 4;

    explicit TPaarfix(QWidget* parent = nullptr, std::unique_ptr<platform::TTimer> uhr = nullptr);
    ~TPaarfix() override;

    // The windows that Hilfe > Info and Hilfe > Tips show modally.
    void SetHilfeFenster(help::TInfoBox* infoBox, help::TRegelnBox* regelnBox);

    // Components, named as in the layout; the menu is built from the core's tree.
    QAction* NeuMischen = nullptr;
    QAction* Abbruch = nullptr;
    QAction* N1 = nullptr;
    QAction* Beenden = nullptr;
    QAction* Spielbeginn = nullptr;
    QAction* Tips = nullptr;
    QAction* N2 = nullptr;
    QAction* Info = nullptr;
    QMenu* Datei = nullptr;
    QMenu* Bilderwahl = nullptr;
    QMenu* Hilfe = nullptr;
    platform::TLabeledEdit* LabeledEditV = nullptr;
    platform::TLabeledEdit* LabeledEditF = nullptr;
    platform::TLabeledEdit* LabeledEditT = nullptr;
    // The radio entry of a picture set in "&Bilderwahl".
    QAction* SetEntry(const pictures::TBildSatz& satz) const;

    platform::TDrawGrid& Tisch() { return board_.Tisch(); }
    platform::TTimer& Uhr() { return board_.Uhr(); }
    QWidget* Client() const { return client_; }

    const game::TSpielstand& Spielstand() const { return core_.Spielstand(); }
    const pictures::TBilder& Bilder() const { return core_.Bilder(); }

    // Tisch's press: the point in its client coordinates goes to the core as the
    // cell the grid maps it to.
    void TischMouseDown(int x, int y);
    // The end of the desktop session: asks the close query; anything but Yes
    // refuses the end, Yes lets it go on and closes the window without asking again.
    void SessionEndQuery(SessionEnd& session);

protected:
    // Every close request (menu, title bar, Alt+F4, taskbar) comes here and goes
    // through the close query.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the core asks of the window.
    void setSpielbeginnEnabled(bool enabled) override;
    void showInformation(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void writeStatusFields(const std::string& versuche, const std::string& fehler,
                           const std::string& treffer) override;
    void checkSetEntry(const pictures::TBildSatz& satz) override;
    void setOuterWidth(int width) override;
    void showRegelnBox() override;
    void showInfoBox() override;
    void closeWindow() override;

    QWidget* createClient();
    void setClientFont();
    void createStatusFields();
    void createMenu();
    QAction* addCommand(QWidget* menu, const program::MenuItem& item);

    rtl::ClockRandom random_;
    QWidget* client_;
    view::TBoardView board_;
    program::MainWindowCore core_;
    std::array<QAction*, pictures::BildSaetze.size()> setEntries_{};
    QActionGroup* bildGruppe_ = nullptr;
    QPointer<help::TInfoBox> infoBox_;
    QPointer<help::TRegelnBox> regelnBox_;
    bool shownBefore_ = false;
    platform::TFrameCentring centring_{*this};
};

} // namespace ui
