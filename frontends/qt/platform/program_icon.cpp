// The program icon, read once.
#include "program_icon.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>

namespace platform {

namespace {

// Lives as long as the application object, so that the icon goes with it.
class IconHolder : public QObject {
public:
    using QObject::QObject;
    QIcon icon;
};

} // namespace

QIcon ProgramIcon()
{
    // Made from the picture rather than from its file name: an icon made from a
    // file name looks through the icon engine plugins first (about a millisecond
    // at start), and every such icon reads the picture anew.
    static QPointer<IconHolder> holder;
    if (!holder)
        holder = new IconHolder(QCoreApplication::instance());
    // A program whose resources are not registered yet gets a null icon, and a
    // later call tries again.
    if (holder->icon.isNull())
        holder->icon = QIcon(QPixmap(QStringLiteral(":/paarfix/paarfix-32.png")));
    return holder->icon;
}

} // namespace platform
