// The main window: layout, menu, status fields, and what the core asks of them.
#include "paarfix.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>

#include "bitmap/filesystem.h"
#include "error_box.h"
#include "hilfe_regeln.h"
#include "info.h"
#include "layout_style.h"
#include "message_dlg.h"
#include "program_icon.h"
#include "program/layout.h"
#include "program/texts.h"

namespace ui {

namespace {

// Both overloads decode UTF-8, so the umlauts in the program's captions and messages come through
// whichever string type the text has.
QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(const char* text) { return QString::fromUtf8(text); }

// Keeps only a reference to Qt's session manager, so it must not outlive the commitDataRequest
// call it is made for; the constructor below makes it as a local of that handler.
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

// The members are initialised in the order the class declares them, not the order of this list:
// client_ has to be declared before board_, which is built on it, and board_ before core_, which
// takes it and its Uhr.
TPaarfix::TPaarfix(QWidget* parent, std::unique_ptr<platform::TTimer> uhr)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , client_(createClient())
    , board_(client_, std::move(uhr))
    , core_(board_, *this, board_.Uhr(), bitmap::hostFileSystem(), random_)
{
    setObjectName("Paarfix");
    setWindowTitle(qs(program::TextPaarfix));
    setWindowIcon(platform::ProgramIcon());
    setCentralWidget(client_);

    // Components in creation order; the first four are also the tab order.
    board_.Show(core_.Spielstand().Karten, core_.Bilder(), [this](int n) { return core_.SharpBild(n); },
                [this](int n) { return core_.SatzOf(n); });
    board_.OnMouseDown = [this](int x, int y) { TischMouseDown(x, y); };
    createStatusFields();
    // Only now: a line edit lays out its empty text as it is made, in the font it
    // inherits then. Made under the window's font, each would load that font for
    // nothing (the fields have a bold font of their own); under the application
    // font they load the one the menu bar needs anyway.
    setClientFont();
    createMenu();
    setTabOrder(&board_.Tisch(), LabeledEditV);
    setTabOrder(LabeledEditV, LabeledEditF);
    setTabOrder(LabeledEditF, LabeledEditT);

    // Has to follow createMenu: the height hint of the menu bar depends on the entries it holds.
    setFixedSize(ClientWidth, menuBar()->sizeHint().height() + ClientHeight);

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        SessionManagerEnd session(manager);
        SessionEndQuery(session);
    });

    // Comes last because the core may call back into the window, and writeStatusFields and
    // setSpielbeginnEnabled use the fields and the menu entry without a null check.
    core_.Create(platform::applicationErrorBox());
}

TPaarfix::~TPaarfix()
{
    // Runs in the destructor's body, while the core, the board and the child widgets still exist.
    core_.FormDestroy();
}

QWidget* TPaarfix::createClient()
{
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, platform::colourOf(program::mainwindow::Colour));
    client->setPalette(palette);
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // colour set above would not show.
    client->setAutoFillBackground(true);
    client->setFixedSize(ClientWidth, ClientHeight);
    return client;
}

void TPaarfix::setClientFont()
{
    client_->setFont(platform::fontOf(program::mainwindow::Font));
}

void TPaarfix::SetHilfeFenster(help::TInfoBox* infoBox, help::TRegelnBox* regelnBox)
{
    // Held as QPointers: a box that is null or has since been deleted makes its menu command do
    // nothing.
    infoBox_ = infoBox;
    regelnBox_ = regelnBox;
}

void TPaarfix::createStatusFields()
{
    // Paired with StatusFields by index, so that table must keep the order V, F, T and hold no
    // more than three entries.
    platform::TLabeledEdit** edits[] = {&LabeledEditV, &LabeledEditF, &LabeledEditT};
    for (std::size_t i = 0; i < program::mainwindow::StatusFields.size(); ++i) {
        const auto& field = program::mainwindow::StatusFields[i];
        auto* edit = new platform::TLabeledEdit(qs(field.label), client_);
        edit->setObjectName(qs(field.name));
        edit->setGeometry(field.field.x, field.field.y, field.field.width, field.field.height);
        *edits[i] = edit;
    }
}

QAction* TPaarfix::addCommand(QWidget* menu, const program::MenuItem& item)
{
    auto* action = new QAction(qs(item.caption), menu);
    action->setObjectName(qs(item.name));
    menu->addAction(action);
    // command and set are copied because item may be a temporary, as it is for the bar entries in
    // createMenu. The signal is triggered, not toggled: setChecked() from checkSetEntry moves the
    // mark without running the command again.
    connect(action, &QAction::triggered, this, [this, command = item.command, set = item.set] {
        platform::guarded([&] { core_.run(command, set); });
    });
    return action;
}

void TPaarfix::createMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    bildGruppe_ = new QActionGroup(this);
    bildGruppe_->setExclusive(true);

    for (const program::MenuBarEntry& entry : program::MainMenu()) {
        // An entry without items is a command directly on the bar, not a menu that opens.
        if (entry.items.empty()) {
            addCommand(bar, {entry.name, entry.caption, entry.command});
            continue;
        }
        QMenu* menu = bar->addMenu(qs(entry.caption));
        menu->setObjectName(qs(entry.name));
        for (const program::MenuItem& item : entry.items) {
            if (item.command == program::Command::None) {
                menu->addSeparator()->setObjectName(qs(item.name));
                continue;
            }
            QAction* action = addCommand(menu, item);
            if (item.command == program::Command::Bildsatz) {
                action->setCheckable(true);
                bildGruppe_->addAction(action);
                // item.set must be the index that pictures::IndexOf gives for the same set, since
                // SetEntry looks the action up by it; at() throws for a number outside the table.
                setEntries_.at(static_cast<std::size_t>(item.set)) = action;
            }
        }
    }
    // StartSatz needs an entry in the menu tree, as the result is used unchecked.
    SetEntry(pictures::StartSatz)->setChecked(true);

    const auto named = [this](auto*& member, const char* name) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
        // The type to search for comes from the member itself, QAction or QMenu. The search goes
        // down through the menus and matches the object names set above; a name that is not found
        // leaves the member null.
        member = findChild<T*>(qs(name));
    };
    named(NeuMischen, "NeuMischen");
    named(Abbruch, "Abbruch");
    named(N1, "N1");
    named(Beenden, "Beenden");
    named(Spielbeginn, "Spielbeginn");
    named(Tips, "Tips");
    named(N2, "N2");
    named(Info, "Info");
    named(Datei, "Datei");
    named(Bilderwahl, "Bilderwahl");
    named(Hilfe, "Hilfe");
}

QAction* TPaarfix::SetEntry(const pictures::TBildSatz& satz) const
{
    // Null for a set that IndexOf does not know, and also for a known one that got no menu entry.
    const int i = pictures::IndexOf(satz);
    return i < 0 ? nullptr : setEntries_[static_cast<std::size_t>(i)];
}

void TPaarfix::showEvent(QShowEvent* event)
{
    // Only the first show centres the window; a later one leaves it where the user put it.
    if (!shownBefore_) {
        shownBefore_ = true;
        if (const QScreen* screen = this->screen())
            centring_.centre(screen->availableGeometry());
    }
    QMainWindow::showEvent(event);
}

void TPaarfix::closeEvent(QCloseEvent* event)
{
    // Stays false unless closeRequested() returns a value, so a check that fails keeps the window
    // open.
    bool canClose = false;
    platform::guarded([&] { canClose = core_.closeRequested(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TPaarfix::SessionEndQuery(SessionEnd& session)
{
    using Answer = program::CloseQuery::SessionAnswer;
    const bool mayAsk = session.allowsInteraction();
    // A question that cannot be shown refuses the end, as the answer No does.
    Answer answer = mayAsk ? Answer::Refuse : Answer::Allow;
    // If no question is allowed, answer starts as Allow, so a failure in the core does not hold up
    // the session's end.
    platform::guarded([&] { answer = core_.sessionEnds(mayAsk); });
    if (answer == Answer::Allow)
        return;
    session.release();
    // The remaining answer closes the window from the event loop, after the session handler has
    // returned; that close passes through closeEvent like any other.
    if (answer == Answer::Refuse)
        session.cancel();
    else
        QTimer::singleShot(0, this, [this] { close(); });
}

void TPaarfix::TischMouseDown(int x, int y)
{
    const platform::TGridCoord cell = Tisch().MouseToCell(x, y);
    core_.TischMouseDown({cell.X, cell.Y});
}

void TPaarfix::checkSetEntry(const pictures::TBildSatz& satz)
{
    // A set without an entry leaves the present mark as it is.
    if (QAction* entry = SetEntry(satz))
        entry->setChecked(true);
}

void TPaarfix::setOuterWidth(int width)
{
    // The outer widths of the picture sets are made for a frame of at most 4 px a
    // side. The frame is the window manager's, known once the window is shown; a
    // wider one must not eat into the client area, which keeps the board with its
    // 8 px on the left and at least MinBoardMarginRight on the right.
    const QMargins frame = platform::WindowFrame(*this);
    // QRect::right() is the last column inside, hence the + 1: a board at x = 8 and 300 wide has
    // right() 307 and boardRight 308.
    const int boardRight = Tisch().geometry().right() + 1;
    // With boardRight 308 and width 320, a frame of 1 px a side gives 318, one of 4 px gives 312,
    // and one of 10 px would leave 300 but is held at 312.
    const int inner = std::max(width - frame.left() - frame.right(), boardRight + MinBoardMarginRight);
    // Both widths are fixed, so both must be set anew. They exclude the frame, which makes the
    // outer width inner plus the frame.
    client_->setFixedWidth(inner);
    setFixedWidth(inner);
}

void TPaarfix::showRegelnBox()
{
    if (regelnBox_)
        regelnBox_->ShowModal();
}

void TPaarfix::showInfoBox()
{
    if (infoBox_)
        infoBox_->ShowModal();
}

// close() leads to closeEvent, so the core is asked through closeRequested() even when it wanted
// the close itself.
void TPaarfix::closeWindow() { close(); }
void TPaarfix::setSpielbeginnEnabled(bool enabled) { Spielbeginn->setEnabled(enabled); }
// The platform:: is needed here and in the next line: the bare name would find the member function
// itself.
void TPaarfix::showInformation(const std::string& text) { platform::showInformation(qs(text)); }
bool TPaarfix::askYesNo(const std::string& text) { return platform::askYesNo(qs(text)); }

void TPaarfix::writeStatusFields(const std::string& versuche, const std::string& fehler, const std::string& treffer)
{
    LabeledEditV->setText(qs(versuche));
    LabeledEditF->setText(qs(fehler));
    LabeledEditT->setText(qs(treffer));
}

} // namespace ui
