// The factory that gives the program's components their accessible interfaces, and
// the marks that choose them.
#include "accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include "accessible_parts.h"
#include "draw_grid.h"

namespace platform {

namespace {

// Asked with each class name of an object from the most derived one on, before
// Qt's own factory; answers at the first for the objects it knows.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* grid = qobject_cast<TDrawGrid*>(object))
        return NewGridAccessible(grid);
    const QByteArray kind = object->property(AccessibleKind).toByteArray();
    if (kind.isEmpty())
        return nullptr;
    if (kind == KindCounter)
        if (auto* field = qobject_cast<QLineEdit*>(object))
            return NewCounterAccessible(field);
    if (kind == KindLink)
        if (auto* label = qobject_cast<QLabel*>(object))
            return NewLinkAccessible(label);
    return nullptr;
}

// Marks the object for one of the program's interfaces. Qt may have made and kept
// its own for the object already (telling of a change while it is being built
// makes one): that one goes, so that the next question makes the program's.
void mark(QObject& object, const char* kind)
{
    InstallAccessibility();
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    object.setProperty(AccessibleKind, QByteArray(kind));
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void MarkAsCounter(QLineEdit& field)
{
    mark(field, KindCounter);
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&field] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(&field, field.text().toInt());
        QAccessible::updateAccessibility(&event);
    });
}

void MarkAsLink(QLabel& label)
{
    mark(label, KindLink);
}

} // namespace platform
