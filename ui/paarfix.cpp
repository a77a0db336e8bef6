// The main window: layout, menu, status fields, the handlers and the close query.
#include "paarfix.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>

#include "errorbox.h"
#include "hilferegeln.h"
#include "info.h"
#include "messagedlg.h"

namespace ui {

namespace {

// Builds the main window around a green client area of fixed size and ties menu, mouse and session
// events to the game in spiel_ and to the picture sets. Most handlers only pass the call on, and
// the short methods at the end do the same towards the board, the menu and the dialogs. bilder_ is
// shared: the board view is built on it, FormCreate() fills it, the set commands hand it to
// view::Bildwechsel and FormDestroy() releases it. Closing by the user and by the session meet in
// closeEvent(), where closeApproved_ prevents a second question.
const QColor clGreen(0, 128, 0);

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Puts a QSessionManager behind the SessionEnd interface that SessionEndQuery() works with. It
// holds only a reference, so it must not outlive the signal that delivers the manager.
class SessionManagerEnd : public SessionEnd {
public:
    explicit SessionManagerEnd(QSessionManager& manager) : manager_(manager) {}
    bool allowsInteraction() override { return manager_.allowsInteraction(); }
    void release() override { manager_.release(); }
    void cancel() override { manager_.cancel(); }

private:
    QSessionManager& manager_;
};

} // namespace

// CustomizeWindowHint switches off the default title bar buttons, and the listed hints bring back
// all but maximizing, which a window of fixed size has no use for. The timer passes on to the
// board view.
TPaarfix::TPaarfix(QWidget* parent, std::unique_ptr<platform::TTimer> uhr)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Paarfix");
    setWindowTitle("Paarfix");
    setWindowIcon(QIcon(":/paarfix/paarfix-32.png"));

    client_ = new QWidget(this);
    client_->setObjectName("Client");
    QFont font("MS Sans Serif");
    // Set in pixels, not points, so the text keeps its size relative to fields that are placed in
    // pixels.
    font.setPixelSize(11);
    client_->setFont(font);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, clGreen);
    client_->setPalette(palette);
    // Without this a plain child widget does not paint its palette's Window colour, and the green
    // would not appear.
    client_->setAutoFillBackground(true);
    client_->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client_);

    // Components in creation order; the first four are also the tab order.
    board_ = std::make_unique<view::TBoardView>(client_, spiel_.Stand().Karten, bilder_, std::move(uhr));
    // Button and shift state are dropped here, so the game cannot tell one mouse button from
    // another.
    board_->setOnMouseDown([this](Qt::MouseButton, platform::TShiftState, int x, int y) { TischMouseDown(x, y); });
    createStatusFields();
    createMenu();
    setTabOrder(&board_->Tisch(), LabeledEditV);
    setTabOrder(LabeledEditV, LabeledEditF);
    setTabOrder(LabeledEditF, LabeledEditT);

    // Has to follow createMenu(), because the menu bar's height depends on its entries.
    setFixedSize(ClientWidth, menuBar()->sizeHint().height() + ClientHeight);

    // The manager is valid only during the signal, so the question is asked and answered inside
    // this call.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        SessionManagerEnd session(manager);
        SessionEndQuery(session);
    });

    // Last, when the board, status fields and menu exist. An exception from loading the pictures
    // is rethrown by FormCreate() and arrives in this guard.
    platform::guarded([this] { FormCreate(); });
}

// The body runs before the members are destroyed, so bilder_ and the board view still exist while
// the pictures are released.
TPaarfix::~TPaarfix()
{
    FormDestroy();
}

// The window only keeps the pointers and does not delete the boxes, which must therefore live as
// long as the menu can open them. Null is allowed: TipsClick() and InfoClick() then do nothing.
void TPaarfix::SetHilfeFenster(help::TInfoBox* infoBox, help::TRegelnBox* regelnBox)
{
    infoBox_ = infoBox;
    regelnBox_ = regelnBox;
}

void TPaarfix::createStatusFields()
{
    struct Field {
        // A reference to the member pointer, so the loop below can set LabeledEditV and the others
        // through a const Field.
        platform::TLabeledEdit*& edit;
        const char* name;
        const char* caption;
        int left;
    };
    for (const Field& f : {Field{LabeledEditV, "LabeledEditV", "Versuch", 64},
                           Field{LabeledEditF, "LabeledEditF", "Fehler", 232},
                           Field{LabeledEditT, "LabeledEditT", "Treffer", 416}}) {
        f.edit = new platform::TLabeledEdit(f.caption, client_);
        f.edit->setObjectName(f.name);
        f.edit->setGeometry(f.left, 416, 25, 21);
    }
}

// Takes the handler as a member pointer and runs it inside platform::guarded, so an exception does
// not travel through Qt's signal code. The menu owns the returned action.
QAction* TPaarfix::addCommand(QMenu* menu, const char* caption, void (TPaarfix::*handler)())
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    connect(action, &QAction::triggered, this, [this, handler] { platform::guarded([this, handler] { (this->*handler)(); }); });
    return action;
}

void TPaarfix::createMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    Datei = bar->addMenu("&Datei");
    Datei->setObjectName("Datei");
    NeuMischen = addCommand(Datei, "&neu mischen", &TPaarfix::NeuMischenClick);
    Abbruch = addCommand(Datei, "&Abbruch", &TPaarfix::AbbruchClick);
    N1 = Datei->addSeparator();
    Beenden = addCommand(Datei, "&Beenden", &TPaarfix::BeendenClick);

    // Sits directly on the bar and acts on one click. addCommand() needs a menu, so the guarded
    // connection is repeated here.
    Spielbeginn = new QAction("&Spielbeginn", bar);
    connect(Spielbeginn, &QAction::triggered, this, [this] { platform::guarded([this] { SpielbeginnClick(); }); });
    bar->addAction(Spielbeginn);

    Bilderwahl = bar->addMenu("&Bilderwahl");
    Bilderwahl->setObjectName("Bilderwahl");
    Computer = addCommand(Bilderwahl, view::Computer.caption, &TPaarfix::ComputerClick);
    Tiere = addCommand(Bilderwahl, view::Tiere.caption, &TPaarfix::TiereClick);
    Spielkarten = addCommand(Bilderwahl, view::Spielkarten.caption, &TPaarfix::SpielkartenClick);
    Urlaub = addCommand(Bilderwahl, view::Urlaub.caption, &TPaarfix::UrlaubClick);
    // The exclusive group keeps one entry checked at a time: checking one clears the one before.
    bildGruppe_ = new QActionGroup(this);
    bildGruppe_->setExclusive(true);
    for (QAction* entry : {Computer, Tiere, Spielkarten, Urlaub}) {
        entry->setCheckable(true);
        bildGruppe_->addAction(entry);
    }
    // setChecked() emits toggled but not triggered, so this sets the mark without running
    // SpielkartenClick().
    Spielkarten->setChecked(true);

    Hilfe = bar->addMenu("&Hilfe");
    Hilfe->setObjectName("Hilfe");
    Tips = addCommand(Hilfe, "&Tips", &TPaarfix::TipsClick);
    N2 = Hilfe->addSeparator();
    Info = addCommand(Hilfe, "&Info", &TPaarfix::InfoClick);

    const std::pair<QAction*, const char*> names[] = {
        {NeuMischen, "NeuMischen"}, {Abbruch, "Abbruch"}, {N1, "N1"}, {Beenden, "Beenden"},
        {Spielbeginn, "Spielbeginn"}, {Computer, "Computer"}, {Tiere, "Tiere"},
        {Spielkarten, "Spielkarten"}, {Urlaub, "Urlaub"}, {Tips, "Tips"}, {N2, "N2"}, {Info, "Info"}};
    for (auto [action, name] : names)
        action->setObjectName(name);
}

// A window can be shown more than once, for example after being minimized. Only the first time
// centres it, so a place the user chose later is kept.
void TPaarfix::showEvent(QShowEvent* event)
{
    if (!shownBefore_) {
        shownBefore_ = true;
        if (const QScreen* screen = this->screen())
            centring_.centre(screen->availableGeometry());
    }
    QMainWindow::showEvent(event);
}

void TPaarfix::FormCreate()
{
    try {
        view::LadeStartBilder(bilder_);
    } catch (...) {
        // The failed load skips the board setup and with it the run's one seeding;
        // the generator is seeded all the same, or every such run would deal alike.
        random_.randomize();
        throw;
    }
    // Reached only if the pictures were loaded; after a failure the rethrow above skips it.
    spiel_.Einrichten();
}

void TPaarfix::FormDestroy()
{
    view::FreigebenBilder(bilder_);
}

// Each close() ends here, from the menu or the title bar. An approval already given by
// SessionEndQuery() is accepted without asking.
void TPaarfix::closeEvent(QCloseEvent* event)
{
    bool canClose = closeApproved_;
    if (!canClose)
        platform::guarded([&] {
            // canClose takes over the answer only after FormCloseQuery() has returned. If that
            // throws, canClose stays false and the window stays open, although answer starts as
            // true.
            bool answer = true;
            FormCloseQuery(answer);
            canClose = answer;
        });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

// CanClose becomes true only after the farewell has been shown and dismissed.
void TPaarfix::FormCloseQuery(bool& CanClose)
{
    if (platform::askYesNo(TextBeenden)) {
        platform::showInformation(TextAbschied);
        CanClose = true;
    } else {
        CanClose = false;
    }
}

// Asks the closing question when the session ends. No, or an exception during the question,
// cancels the session end; yes sets closeApproved_ and closes the window later. If approval exists
// already or the session manager forbids interaction, nothing is asked and the session end goes
// on.
void TPaarfix::SessionEndQuery(SessionEnd& session)
{
    if (closeApproved_ || !session.allowsInteraction())
        return;
    bool canClose = false;
    platform::guarded([&] { FormCloseQuery(canClose); });
    // Ends the interaction granted by allowsInteraction(), for either answer, before the outcome
    // is reported.
    session.release();
    if (!canClose) {
        session.cancel();
        return;
    }
    closeApproved_ = true;
    // A delay of 0 runs close() from the event loop, after the session signal has returned.
    // closeEvent() then finds closeApproved_ set.
    QTimer::singleShot(0, this, [this] { close(); });
}

// Goes through closeEvent(), so the menu entry asks the same question as the title bar's button.
void TPaarfix::BeendenClick() { close(); }
void TPaarfix::NeuMischenClick() { spiel_.NeuMischenClick(); }
void TPaarfix::TischMouseDown(int x, int y) { spiel_.TischMouseDown(board_->cellAt(x, y)); }
void TPaarfix::SpielbeginnClick() { spiel_.SpielbeginnClick(); }
void TPaarfix::AbbruchClick() { spiel_.AbbruchClick(); }
void TPaarfix::SchreibeNachricht() { spiel_.SchreibeNachricht(); }
void TPaarfix::SpielkartenClick() { view::Bildwechsel(view::Spielkarten, bilder_, *this); }
void TPaarfix::UrlaubClick() { view::Bildwechsel(view::Urlaub, bilder_, *this); }
void TPaarfix::TiereClick() { view::Bildwechsel(view::Tiere, bilder_, *this); }
void TPaarfix::ComputerClick() { view::Bildwechsel(view::Computer, bilder_, *this); }

void TPaarfix::TipsClick()
{
    if (regelnBox_)
        regelnBox_->ShowModal();
}

void TPaarfix::InfoClick()
{
    if (infoBox_)
        infoBox_->ShowModal();
}

// Sets are compared by address, so satz must be one of the four view objects; a copy would match
// none and leave the mark where it is. Checking the entry runs no set change, since triggered is
// not emitted.
void TPaarfix::checkSetEntry(const view::TBildSatz& satz)
{
    const std::pair<const view::TBildSatz*, QAction*> entries[] = {
        {&view::Computer, Computer}, {&view::Tiere, Tiere}, {&view::Spielkarten, Spielkarten}, {&view::Urlaub, Urlaub}};
    for (auto [set, entry] : entries)
        if (set == &satz)
            entry->setChecked(true);
}

void TPaarfix::setOuterWidth(int width)
{
    // The outer widths of the picture sets are made for a frame of at most 4 px a
    // side. The frame is the window manager's, known once the window is shown; a
    // wider one must not eat into the client area, which keeps the board with its
    // 8 px on the left and at least MinBoardMarginRight on the right.
    const QMargins frame = platform::WindowFrame(*this);
    // QRect::right() is the last pixel inside: a board 500 wide at x 8 gives 507, and + 1 makes it
    // the edge at 508.
    const int boardRight = Tisch().geometry().right() + 1;
    // For a width of 640 and a frame of 4 a side this gives 632. With 10 a side it would be 620,
    // unless the board and its margin need more.
    const int inner = std::max(width - frame.left() - frame.right(), boardRight + MinBoardMarginRight);
    // Both widths are fixed, so both must be set, or the client area and the window would
    // disagree.
    client_->setFixedWidth(inner);
    setFixedWidth(inner);
}

void TPaarfix::repaintBoard() { board_->repaintBoard(); }
void TPaarfix::armTimer() { board_->armTimer(); }
void TPaarfix::disarmTimer() { board_->disarmTimer(); }
void TPaarfix::setBoardEnabled(bool enabled) { board_->setBoardEnabled(enabled); }
void TPaarfix::setBoardHandCursor() { board_->setBoardHandCursor(); }
void TPaarfix::setSpielbeginnEnabled(bool enabled) { Spielbeginn->setEnabled(enabled); }
// platform:: is needed here and in askYesNo(), since the bare name would find the member itself.
void TPaarfix::showInformation(const std::string& text) { platform::showInformation(qs(text)); }
bool TPaarfix::askYesNo(const std::string& text) { return platform::askYesNo(qs(text)); }

void TPaarfix::writeStatusFields(const std::string& versuche, const std::string& fehler, const std::string& treffer)
{
    LabeledEditV->setText(qs(versuche));
    LabeledEditF->setText(qs(fehler));
    LabeledEditT->setText(qs(treffer));
}

} // namespace ui
