// The main window: the board, the menu, the three status fields and the close query.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "bildsatz.h"
#include "bildwahl.h"
#include "boardview.h"
#include "game_view.h"
#include "labelededit.h"
#include "rtl/random.h"
#include "spiel.h"
#include "windowframe.h"

class QAction;
class QActionGroup;
class QMenu;
class QSessionManager;

namespace help {
class TInfoBox;
class TRegelnBox;
} // namespace help

namespace ui {

inline constexpr const char* TextBeenden = "Beenden?";
inline constexpr const char* TextAbschied = "Paarfix verabschiedet sich";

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

// "Paarfix": client area 463 × 450 below the menu bar, green, fixed size, minimise
// and close only. Building it runs FormCreate (start-up load of the playing cards,
// then the board setup); an error there is shown in the error box and ends
// FormCreate early, and the window is still built. A failed load still seeds the
// random generator, once, as the skipped board setup would have. It owns the pictures, the game
// and its components; the help windows are the program's and are handed in. The
// reveal timer Uhr is the board view's own (1000 ms, armed at creation) unless a
// timer is given, which the window then takes as it is.
class TPaarfix : public QMainWindow, public game::BoardView, public game::GameWindow, private view::BildwahlHost {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 463;
    static constexpr int ClientHeight = 450;
    // What a set change leaves right of the board, whatever the window's frame.
    static constexpr int MinBoardMarginRight = 4;

    explicit TPaarfix(QWidget* parent = nullptr, std::unique_ptr<platform::TTimer> uhr = nullptr);
    ~TPaarfix() override;

    // The windows that Hilfe > Info and Hilfe > Tips show modally.
    void SetHilfeFenster(help::TInfoBox* infoBox, help::TRegelnBox* regelnBox);

    // Components, named as in the layout.
    QAction* NeuMischen = nullptr;
    QAction* Abbruch = nullptr;
    QAction* N1 = nullptr;
    QAction* Beenden = nullptr;
    QAction* Spielbeginn = nullptr;
    QAction* Tips = nullptr;
    QAction* N2 = nullptr;
    QAction* Info = nullptr;
    QAction* Computer = nullptr;
    QAction* Tiere = nullptr;
    QAction* Spielkarten = nullptr;
    QAction* Urlaub = nullptr;
    QMenu* Datei = nullptr;
    QMenu* Bilderwahl = nullptr;
    QMenu* Hilfe = nullptr;
    platform::TLabeledEdit* LabeledEditV = nullptr;
    platform::TLabeledEdit* LabeledEditF = nullptr;
    platform::TLabeledEdit* LabeledEditT = nullptr;

    platform::TDrawGrid& Tisch() { return board_->Tisch(); }
    platform::TTimer& Uhr() { return board_->Uhr(); }
    QWidget* Client() const { return client_; }

    const game::TSpielstand& Spielstand() const { return spiel_.Stand(); }
    const view::TBilder& Bilder() const { return bilder_; }

    // Handlers, each bound to its event and run through the error-box guard.
    void FormCreate();
    void FormCloseQuery(bool& CanClose);
    void FormDestroy();
    void BeendenClick();
    void NeuMischenClick();
    void TischMouseDown(int x, int y);
    void SpielbeginnClick();
    void AbbruchClick();
    void SpielkartenClick();
    void UrlaubClick();
    void TiereClick();
    void ComputerClick();
    void TipsClick();
    void InfoClick();
    void SchreibeNachricht();
    // The end of the desktop session: asks the close query; anything but Yes
    // refuses the end, Yes lets it go on and closes the window without asking again.
    void SessionEndQuery(SessionEnd& session);

    // The game core's view operations.
    void repaintBoard() override;
    void armTimer() override;
    void disarmTimer() override;
    void setBoardEnabled(bool enabled) override;
    void setBoardHandCursor() override;
    void setSpielbeginnEnabled(bool enabled) override;
    void showInformation(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void writeStatusFields(const std::string& versuche, const std::string& fehler,
                           const std::string& treffer) override;

protected:
    // Every close request (menu, title bar, Alt+F4, taskbar) comes here and goes
    // through FormCloseQuery.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What a picture-set change needs of the window.
    void checkSetEntry(const view::TBildSatz& satz) override;
    platform::TDrawGrid& tisch() override { return board_->Tisch(); }
    void setOuterWidth(int width) override;

    void createMenu();
    void createStatusFields();
    QAction* addCommand(QMenu* menu, const char* caption, void (TPaarfix::*handler)());

    // Pictures first, then the game: the board view draws from both.
    view::TBilder bilder_;
    rtl::ClockRandom random_;
    game::TSpiel spiel_{*this, *this, random_};
    QWidget* client_ = nullptr;
    std::unique_ptr<view::TBoardView> board_;
    QActionGroup* bildGruppe_ = nullptr;
    QPointer<help::TInfoBox> infoBox_;
    QPointer<help::TRegelnBox> regelnBox_;
    bool shownBefore_ = false;
    platform::TFrameCentring centring_{*this};
    bool closeApproved_ = false;  // the session's end was allowed: close without asking again
};

} // namespace ui
